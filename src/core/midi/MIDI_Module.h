#pragma once
// MIDI transport state and the senders.

#include "platform/MidiBackend.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class ColClass;

namespace MIDI_Module {

// Received NRPN assembly: the last values of controllers 99, 98, 6 and 38.
extern long long PAR_MSB;
extern long long PAR_LSB;
extern long long VAL_MSB;
extern long long VAL_LSB;
// What the next run of the dispatch timer does.
enum class Pending : long long {
    Nothing = 0,          // nothing is pending
    NrpnPairs = 1,        // drain the NRPN queue
    ProgramSelection = 2, // load the received bank and program selection
};
extern Pending PAR_ON;
// The received-NRPN queue, created at start-up.
extern std::unique_ptr<ColClass> PRMC;
// The system-exclusive message under assembly, from its F0; empty while no
// message is open.
extern QByteArray sMIDIMes;
// Pass system bytes from the master keyboard on to the instrument.
extern bool ClockOn;
// Check boxes of the MIDI setup window, kept in the MIDI settings file.
extern bool RealTmCnt;
extern bool VsysexOn;
// Check box of the MIDI setup window; not kept, false at every start.
extern bool CCMapActive;
// The operating-system update to send: the bytes of the file last loaded for it.
extern QByteArray SYSEXSTR;
// Set by the quit confirmation; the next dump request only clears it.
extern bool MIDI_DIS;
// Set while the MIDI setup window is open.
extern bool Win_MIDI_IO;
// What bank reception fetches: 1..BankCount+1 one bank, 7 all banks, else none.
extern long long Receive_TYPE;

// Endpoint listing and the user's choices.
extern long long MIDIPORT_IN_COUNT;
extern long long MIDIPORT_OUT_COUNT;
// Entry of source k at position k + 1; position 0 is never used.
extern QStringList MIDIPORT_IN_NAME;
extern QStringList MIDIPORT_OUT_NAME;
extern long long MIDI_IN_NUMBER;  // -1 = none
extern long long MIDI_OUT_NUMBER; // -1 = none
extern long long MIDI_KBD_NUMBER; // -1 = none
extern QString MIDI_IN_STRING;
extern QString MIDI_OUT_STRING;
extern QString MIDI_KBD_STRING;

// The input filter: one received packet from the synthesizer input.
void SysexFilter(const QByteArray& packet);
// A controller packet of more than three bytes, read as three-byte groups.
void SepMess(const QByteArray& packet);
void Seq_Start_Stop(long long code);
// The master-keyboard pass-through: one received packet from that port.
void KbdThrough(const QByteArray& packet);
// A system-exclusive message under assembly is dropped once it grows past this.
constexpr int SYSEX_LIMIT = MidiBackend::RECEIVED_SYSEX_LIMIT;

void Send_sysex(const QByteArray& message);
void Send_CC(long long status, long long data1, long long data2);
void Send_NRPN(long long number, long long value);
void Send_PR(long long status, long long data1, long long data2);
void Show_MIDI_Setup();
// Sets the MIDI setup window off line and sends the universal device inquiry.
void Poll();

} // namespace MIDI_Module
