/*
 * Sorts received system-exclusive messages by their fourth byte and builds the requests that ask
 * for dumps. A request for the edit buffer or the globals clears ON_LINE before it goes out, and
 * an arriving dump sets it again. Dumps from files take a path of their own: DumpInFile judges the
 * frame, DumpBlock unpacks it. DataBytesChecked marks a message as already scanned, which spares
 * DataBytesOnly a second pass.
 */
#include "core/midi/ZOR_MIDI_Module.h"

#include "core/base/OutBuffer.h"
#include "core/base/SetupView.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/Program_Module.h"
#include "core/midi/Receivers.h"
#include "core/midi/ZOR_Zip.h"
#include "core/midi/on_line_module.h"

#include <algorithm>
#include <cstring>

namespace ZOR_MIDI_Module {

namespace {

// The cast keeps bytes from 80 hex up positive where char is signed: F0 reads as 240, not -16. The
// index must lie inside the message.
inline int byteAt(const QByteArray& m, int i)
{
    return static_cast<unsigned char>(m.at(i));
}

} // namespace

// The empty name doubles as the test for a foreign device id in MIDIExclRec, DeviceInqText and
// OnLineText, so a model without a case here has its dumps ignored.
QString InstrumentName(int deviceId)
{
    switch (deviceId) {
    case 0x25:
        return QStringLiteral("Vazur Avizoru");
    case 0x27:
        return QStringLiteral("Viviz Izirodir");
    case 0x29:
        return QStringLiteral("Zazav e4");
    default:
        return QString();
    }
}

void MIDIExclRec(const QByteArray& message)
{
    // Nothing is echoed while received data is applied, and the flag is clear
    // again however the handling ends.
    Declarations::GonotGuard gonot;
    if (message.size() < 4)
        return;
    // Tested ahead of the maker id, because an inquiry reply carries 7E in that place and would be
    // dropped below.
    if (byteAt(message, 3) == 0x06 && byteAt(message, 1) == 0x7E) {
        DeviceInq(message);
        return;
    }
    // Every kind below carries this maker's header, F0 01 <model>: another
    // maker's message of the same shape is none of ours.
    const int id = byteAt(message, 2);
    if (byteAt(message, 1) != MAKER_ID || InstrumentName(id).isEmpty())
        return;
    switch (byteAt(message, 3)) {
    case PROGRAM_DUMP:
        on_line_module::ON_LINE = true;
        Program_Module::Sound_Dump(message);
        break;
    case EDIT_DUMP:
        on_line_module::ON_LINE = true;
        Program_Module::Panel_Dump(message);
        break;
    case GLOBAL_DUMP:
        on_line_module::ON_LINE = true;
        if (MIDI_Module::Win_MIDI_IO) {
            if (SetupView* setup = SetupView::Installed()) {
                setup->SetStatus(OnLineText(id));
                setup->SetOnLine();
            }
        }
        if (Receivers::Hooks().GlobalDump)
            Receivers::Hooks().GlobalDump(message);
        break;
    default:
        break;
    }
}

// Bank and program go in only for REQ_PROGRAM, cut to their low eight bits: bank 1, program 5
// gives the header, then 05 01 05 F7.
QByteArray BuildRequest(const QByteArray& header, long long type, long long bank, long long program)
{
    QByteArray r = header;
    switch (type) {
    case REQ_PROGRAM:
        r.append(char(0x05));
        r.append(char(bank & 0xFF));
        r.append(char(program & 0xFF));
        break;
    case REQ_EDIT_BUFFER:
        r.append(char(0x06));
        break;
    case REQ_GLOBALS:
        r.append(char(0x0E));
        break;
    default:
        return QByteArray();
    }
    r.append(char(0xF7));
    return r;
}

void Dump_Request(long long type, long long bank, long long program)
{
    if (MIDI_Module::MIDI_DIS) {
        // The first request after the exit question is the one it swallows.
        MIDI_Module::MIDI_DIS = false;
        return;
    }
    const QByteArray request = BuildRequest(Declarations::QHEAD, type, bank, program);
    if (!request.isEmpty())
        Declaration_Module::MIDIOutXBuffer = request;
    // ON_LINE is cleared before the send, so the clearing cannot wipe out the mark of a quick
    // answer. Program requests leave the state alone.
    if (type == REQ_EDIT_BUFFER || type == REQ_GLOBALS)
        on_line_module::OnLine_test();
    MIDI_Module::Send_sysex(Declaration_Module::MIDIOutXBuffer);
}

std::optional<QString> DeviceInqText(const QByteArray& reply)
{
    if (reply.size() < 13)
        return std::nullopt;
    const int m = byteAt(reply, 10);
    const QString voice = QString::number(byteAt(reply, 12)) + QLatin1Char('.') + QString::number(byteAt(reply, 11));
    const int id = byteAt(reply, 6);
    const QString name = InstrumentName(id);
    if (name.isEmpty())
        return QStringLiteral("Connected - Device Unknown");
    // The Desktop reports its main version with the nibbles the other way round.
    const int first = id == 0x25 ? m % 16 : m / 16;
    // With m = 0x12 the Desktop gives 2.1 and the other models 1.2.
    const int second = id == 0x25 ? m / 16 : m % 16;
    return QStringLiteral(" ZOR - ") + name + QStringLiteral(" - Main Software version: ") + QString::number(first)
         + QLatin1Char('.') + QString::number(second) + QStringLiteral(" Voice Software version: ") + voice;
}

void DeviceInq(const QByteArray& reply)
{
    if (const auto text = DeviceInqText(reply))
        if (SetupView* setup = SetupView::Installed())
            setup->SetStatus(*text);
}

QString OnLineText(int deviceId)
{
    const QString name = InstrumentName(deviceId);
    return name.isEmpty() ? QString() : QStringLiteral("ZOR:  ") + name + QStringLiteral(" ON-LINE");
}

bool DataBytesOnly(const QByteArray& message)
{
    if (message.size() < 2 || DataBytesChecked::Covers(message))
        return true;
    const qsizetype last = message.size() - 1;
    // The scan stops short of the last byte, so the closing F7 does not count. A 300-byte dump
    // leaves 298 bytes: 37 words of eight, then two single ones.
    return NextStatusByte(message.constData(), 1, last) == last;
}

qsizetype NextStatusByte(const char* data, qsizetype from, qsizetype size)
{
    qsizetype i = std::max<qsizetype>(from, 0);
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        // The mask holds the top bit of all eight bytes, so byte order does not matter. A hit
        // leaves i at the word's start, and the loop below finds the exact byte.
        if (word & 0x8080808080808080ULL)
            break;
    }
    for (; i < size; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return i;
    return size;
}

namespace {
const DataBytesChecked* g_checked = nullptr;
} // namespace

// Keeps address and length only, no reference to the bytes, so the message must stay alive and
// unchanged while the mark stands.
DataBytesChecked::DataBytesChecked(const QByteArray& message)
    : data_(message.constData())
    , size_(message.size())
    , outer_(g_checked)
{
    g_checked = this;
}

// Marks must go in the reverse order of their making, as scoped locals do, since each puts back
// the one it found.
DataBytesChecked::~DataBytesChecked()
{
    g_checked = outer_;
}

bool DataBytesChecked::Covers(const QByteArray& message)
{
    for (const DataBytesChecked* c = g_checked; c; c = c->outer_)
        if (c->data_ == message.constData() && c->size_ == message.size())
            return true;
    return false;
}

FileDump DumpInFile(const QByteArray& message, int deviceId)
{
    // Four leading bytes, 293 packed ones and F7 make 298; a program dump adds its bank and
    // program bytes, which makes 300.
    constexpr qsizetype PROGRAM_DUMP_SIZE = 300;
    constexpr qsizetype EDIT_DUMP_SIZE = 298;
    if (message.size() < 4 || byteAt(message, 0) != 0xF0 || byteAt(message, int(message.size() - 1)) != 0xF7
        || byteAt(message, 1) != MAKER_ID || byteAt(message, 2) != deviceId)
        return FileDump::Other;
    const int kind = byteAt(message, 3);
    const bool program = kind == PROGRAM_DUMP && message.size() == PROGRAM_DUMP_SIZE;
    const bool edit = kind == EDIT_DUMP && message.size() == EDIT_DUMP_SIZE;
    if (!program && !edit)
        return FileDump::Other;
    if (!DataBytesOnly(message))
        return FileDump::Damaged;
    return program ? FileDump::Program : FileDump::EditBuffer;
}

QByteArray DumpBlock(const QByteArray& dump)
{
    // The packed data follows the bank and program bytes of a program dump,
    // the kind byte of an edit-buffer dump.
    const qsizetype at = dump.size() > 3 && dump.at(3) == PROGRAM_DUMP ? 6 : 4;
    // A dump cut short yields fewer bytes here, and UnPackData answers any length but 293 with an
    // empty block.
    return ZOR_Zip::UnPackData(dump.mid(at, ZOR_Zip::PACKED_SIZE));
}

QString Display_Excl(const QByteArray& message)
{
    QString out;
    out.reserve(message.size() * 3);
    for (int i = 0; i < message.size(); ++i) {
        if (i)
            out += QLatin1Char(' ');
        out += QString::number(byteAt(message, i), 16).toUpper();
    }
    return out;
}

} // namespace ZOR_MIDI_Module
