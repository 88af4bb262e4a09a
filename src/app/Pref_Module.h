#pragma once
// The editor-control preferences.

#include <array>

namespace Pref_Module {

// 21 integers. Element 0: the signed step of one mouse-wheel notch (+1: scrolling
// down raises values, -1: scrolling up does). Element 1: knob motion, 0 circular,
// 1 linear vertical, 2 linear vertical and horizontal.
extern std::array<long long, 21> Pref_Control;

} // namespace Pref_Module
