#include "core/base/MenuVariant.h"

namespace ModuleNew {

long long MenuFlag = 0;

} // namespace ModuleNew
