/*
 * Defines the shared preference array, all zeros until Event_Open sets element 0.
 */
#include "app/Pref_Module.h"

namespace Pref_Module {

std::array<long long, 21> Pref_Control{};

} // namespace Pref_Module
