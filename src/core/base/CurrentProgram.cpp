#include "core/base/CurrentProgram.h"

#include "core/base/Model.h"

namespace Program_Module {

long long Cur_SBn = 0;
long long Cur_SPr = 0;

long long BankCount()
{
    return ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_X4 ? 3 : 2;
}

} // namespace Program_Module
