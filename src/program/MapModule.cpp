/*
 * Holds 301 entries, all set to -1 at start-up instead of 0.
 */
#include "program/MapModule.h"

namespace MapModule {

std::array<long long, 301> PAMP = [] {
    std::array<long long, 301> a{};
    a.fill(-1);
    return a;
}();

} // namespace MapModule
