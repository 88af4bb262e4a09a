#pragma once
// The outgoing message buffer and the question box's answer; the edit buffer
// and bank memory are program-wide facts of the ground floor.

#include "core/base/Programs.h"
#include "core/program/MH_Program.h"

#include <QByteArray>
#include <array>

namespace Declaration_Module {

// The last system-exclusive message built for sending.
extern QByteArray MIDIOutXBuffer;
// The button last pressed in the program's question box.
extern long long OKSelect;
// The highest value per parameter index, entries 0 to 400.
extern std::array<long long, 401> sp_max;

} // namespace Declaration_Module
