#pragma once
// The on-line test: ON_LINE itself is a program-wide flag of the ground floor.

#include "core/base/Flags.h"

namespace on_line_module {

// Clears the state and arms the editor's on-line timer, which repaints the lamps.
void OnLine_test();

} // namespace on_line_module
