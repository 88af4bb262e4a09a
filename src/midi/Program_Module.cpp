/*
 * Keeps shared program state and works out the bank count from the current model on each call, so
 * the unset model 0 gives 2.
 */
#include "midi/Program_Module.h"

#include "params/ModuleNew.h"

namespace Program_Module {

long long Cur_SBn = 0;
long long Cur_SPr = 0;
bool Receive_ON = false;
bool SeqEdit_Win = false;

long long BankCount()
{
    return ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_X4 ? 3 : 2;
}

} // namespace Program_Module
