#pragma once
// The last system-exclusive message built for sending and the question box's
// answer: program-wide facts that the message builders of MIDI write and the
// later subsystems read.

#include <QByteArray>

namespace Declaration_Module {

// The last system-exclusive message built for sending.
extern QByteArray MIDIOutXBuffer;
// The button last pressed in the program's question box.
extern long long OKSelect;

} // namespace Declaration_Module
