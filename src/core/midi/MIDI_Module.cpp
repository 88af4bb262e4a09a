/*
 * Defines the state shared by the input filter, the senders and the port set-up.
 */
#include "core/midi/MIDI_Module.h"

#include "core/midi/ColClass.h"

namespace MIDI_Module {

long long PAR_MSB = 0;
long long PAR_LSB = 0;
long long VAL_MSB = 0;
long long VAL_LSB = 0;
Pending PAR_ON = Pending::Nothing;
// Destroying this pointer needs the complete ColClass, hence its header above.
std::unique_ptr<ColClass> PRMC;
QByteArray sMIDIMes;
bool ClockOn = false;
bool RealTmCnt = false;
bool VsysexOn = false;
bool CCMapActive = false;
QByteArray SYSEXSTR;
bool MIDI_DIS = false;
bool Win_MIDI_IO = false;
long long Receive_TYPE = 0;

long long MIDIPORT_IN_COUNT = 0;
long long MIDIPORT_OUT_COUNT = 0;
QStringList MIDIPORT_IN_NAME{QString()};
QStringList MIDIPORT_OUT_NAME{QString()};
long long MIDI_IN_NUMBER = -1;
long long MIDI_OUT_NUMBER = -1;
long long MIDI_KBD_NUMBER = -1;
// These texts, not the numbers, identify the saved ports: once the client answers, the numbers are
// looked up again from them.
QString MIDI_IN_STRING;
QString MIDI_OUT_STRING;
QString MIDI_KBD_STRING;

} // namespace MIDI_Module
