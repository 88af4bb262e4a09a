/*
 * Gives the shared programs their storage; every reference starts out null.
 */
#include "core/base/Programs.h"

namespace Declaration_Module {

ProgramRef EVL_EDIT;
std::array<std::array<ProgramRef, PROGRAMS_PER_BANK>, BANK_SLOTS> ZUV_PROG;

} // namespace Declaration_Module
