/*
 * Gives both window flags their storage; neither window starts as in use.
 */
#include "core/base/ZoomWindowsInUse.h"

namespace ModuleNew {

bool Win_FlashEA = false;
bool Win_FlashSQ = false;

} // namespace ModuleNew
