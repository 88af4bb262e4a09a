#include "params/ModuleNew.h"

namespace ModuleNew {

long long ZUVOV_MODEL = 0;
long long MenuFlag = 0;
bool SYNCosc = false;
bool SYNCenv = false;
long long Win_FlashEA = 0;
long long Win_FlashSQ = 0;

} // namespace ModuleNew
