#pragma once
// The instrument's system-exclusive protocol: dispatch of received messages,
// dump requests and the device inquiry.

#include <QByteArray>
#include <QString>
#include <optional>

namespace ZOR_MIDI_Module {

// ZOR's manufacturer id, the byte after F0 of each of the instrument's messages.
constexpr int MAKER_ID = 0x01;
// The instrument's dumps, by the byte after its device id: it takes each into
// a program, its edit buffer or its global settings.
constexpr int PROGRAM_DUMP = 0x02;
constexpr int EDIT_DUMP = 0x03;
constexpr int GLOBAL_DUMP = 0x0F;

// The instrument's name for a device id of the family ("Vazur Avizoru" for
// 25 hex); empty for any other id.
QString InstrumentName(int deviceId);

// Request types of Dump_Request.
constexpr long long REQ_PROGRAM = 5;
constexpr long long REQ_EDIT_BUFFER = 6;
constexpr long long REQ_GLOBALS = 14;

// One complete received message, F0 to F7: handed to the handler of its kind.
void MIDIExclRec(const QByteArray& message);
// Builds a request into the outgoing buffer and sends it; a type other than
// 5, 6 and 14 sends the buffer's last message again.
void Dump_Request(long long type, long long bank, long long program);
// Writes the instrument and its software versions into the MIDI setup window.
void DeviceInq(const QByteArray& reply);
// True when every byte between the message's first and last is a data byte
// (00-7F). A status byte inside means pieces of different messages were joined:
// such a dump holds nothing of the instrument's and is refused.
bool DataBytesOnly(const QByteArray& message);
// What a system-exclusive message read from a file holds for the model with
// a device id: one of its whole program dumps (300 bytes) or edit-buffer
// dumps (298 bytes), each F0, the maker id, the device id and the kind first,
// F7 last and nothing but data bytes between; such a dump of the model that
// carries a status byte inside (pieces of different messages joined); or
// anything else: another maker's message, another model's, a dump cut short
// or a message of another kind.
enum class FileDump { Program, EditBuffer, Damaged, Other };
FileDump DumpInFile(const QByteArray& message, int deviceId);
// The 256-byte program block of a dump that DumpInFile finds whole.
QByteArray DumpBlock(const QByteArray& dump);
// Where the first status byte (80-FF) at or after `from` stands, or `size`
// when there is none; data bytes are passed over eight at a time.
qsizetype NextStatusByte(const char* data, qsizetype from, qsizetype size);
// The input filter has found the message to hold data bytes only between its
// first and last: while this stands, DataBytesOnly takes that message (those
// very bytes, not an equal copy) as checked instead of looking at each byte
// again. Nested ones (a message handed on while another one's handler waits
// in an event loop) stand each for their own message.
class DataBytesChecked {
public:
    explicit DataBytesChecked(const QByteArray& message);
    ~DataBytesChecked();
    DataBytesChecked(const DataBytesChecked&) = delete;
    DataBytesChecked& operator=(const DataBytesChecked&) = delete;

    static bool Covers(const QByteArray& message);

private:
    const char* data_;
    qsizetype size_;
    const DataBytesChecked* outer_;
};
// The bytes in hexadecimal without leading zeros, separated by blanks.
QString Display_Excl(const QByteArray& message);

// The request of a type under a header; empty for an unknown type.
QByteArray BuildRequest(const QByteArray& header, long long type, long long bank, long long program);
// The status text of a device-inquiry reply; none for a reply too short to read.
std::optional<QString> DeviceInqText(const QByteArray& reply);
// The MIDI setup window's text for a model that answered with a global dump.
QString OnLineText(int deviceId);

} // namespace ZOR_MIDI_Module
