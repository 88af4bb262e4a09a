#pragma once
// The edit buffer, bank memory and the outgoing message buffer.

#include "core/program/MH_Program.h"

#include <QByteArray>
#include <array>

namespace Declaration_Module {

constexpr int BANK_SLOTS = 9;       // banks 0-8; the user banks are 0..BankCount
constexpr int PROGRAMS_PER_BANK = 128;

// The program shown in the editor; one object for the whole run.
extern ProgramRef EVL_EDIT;
// Bank memory, indexed by bank and program.
extern std::array<std::array<ProgramRef, PROGRAMS_PER_BANK>, BANK_SLOTS> ZUV_PROG;
// The last system-exclusive message built for sending.
extern QByteArray MIDIOutXBuffer;
// The button last pressed in the program's question box.
extern long long OKSelect;
// The highest value per parameter index, entries 0 to 400.
extern std::array<long long, 401> sp_max;

} // namespace Declaration_Module
