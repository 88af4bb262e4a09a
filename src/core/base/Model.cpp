#include "core/base/Model.h"

namespace ModuleNew {

long long ZUVOV_MODEL = 0;

} // namespace ModuleNew
