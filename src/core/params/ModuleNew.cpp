#include "core/params/ModuleNew.h"

namespace ModuleNew {

long long MenuFlag = 0;
bool SYNCosc = false;
bool SYNCenv = false;
bool Win_FlashEA = false;
bool Win_FlashSQ = false;
long long FlashTypeEA = 0;

} // namespace ModuleNew
