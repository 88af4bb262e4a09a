#pragma once
// The edit buffer and bank memory: the programs every subsystem reads.

#include <array>
#include <memory>

class MH_Program;
// Programs are shared by reference.
using ProgramRef = std::shared_ptr<MH_Program>;

namespace Declaration_Module {

constexpr int BANK_SLOTS = 9;       // banks 0-8; the user banks are 0..BankCount
constexpr int PROGRAMS_PER_BANK = 128;

// The program shown in the editor; one object for the whole run.
extern ProgramRef EVL_EDIT;
// Bank memory, indexed by bank and program.
extern std::array<std::array<ProgramRef, PROGRAMS_PER_BANK>, BANK_SLOTS> ZUV_PROG;

} // namespace Declaration_Module
