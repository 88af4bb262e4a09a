/*
 * Defines the shared model and menu variables, both zero at start.
 */
#include "params/ModuleNew.h"

namespace ModuleNew {

long long ZUVOV_MODEL = 0;
long long MenuFlag = 0;

} // namespace ModuleNew
