/*
 * Holds the current selection and checks bank and program numbers against the selected model's
 * range.
 */
#include "core/base/CurrentProgram.h"

#include "core/base/Model.h"
#include "core/base/Programs.h"

namespace Program_Module {

long long Cur_SBn = 0;
long long Cur_SPr = 0;

long long BankCount()
{
    return ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_X4 ? 3 : 2;
}

bool BankInUse(long long bank)
{
    // BankCount is the highest index, hence <=, while BANK_SLOTS is an exclusive bound.
    return bank >= 0 && bank <= BankCount() && bank < Declaration_Module::BANK_SLOTS;
}

bool SlotInUse(long long bank, long long program)
{
    return BankInUse(bank) && program >= 0 && program < Declaration_Module::PROGRAMS_PER_BANK;
}

} // namespace Program_Module
