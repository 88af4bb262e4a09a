/*
 * Defines the shared bank-window flag, which starts out false, meaning closed.
 */
#include "core/base/BankWindowOpen.h"

namespace new_sup_module {

bool BANK_WIN = false;

} // namespace new_sup_module
