#include "core/program/Declaration_Module.h"

namespace Declaration_Module {

ProgramRef EVL_EDIT;
std::array<std::array<ProgramRef, PROGRAMS_PER_BANK>, BANK_SLOTS> ZUV_PROG;
QByteArray MIDIOutXBuffer;
long long OKSelect = 0;
std::array<long long, 401> sp_max{};

} // namespace Declaration_Module
