/*
 * Holds the table of parameter maxima, all zero until filled.
 */
#include "core/program/Declaration_Module.h"

namespace Declaration_Module {

std::array<long long, 401> sp_max{};

} // namespace Declaration_Module
