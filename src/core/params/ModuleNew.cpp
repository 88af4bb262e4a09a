/*
 * Gives the link switches their starting state, off, and FlashTypeEA 0, outside sections 1-10.
 */
#include "core/params/ModuleNew.h"

namespace ModuleNew {

bool SYNCosc = false;
bool SYNCenv = false;
long long FlashTypeEA = 0;

} // namespace ModuleNew
