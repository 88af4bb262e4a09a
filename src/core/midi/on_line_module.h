#pragma once
// Whether the instrument has answered since the last edit-buffer or global
// request; the on-line lamps show it.

namespace on_line_module {

extern bool ON_LINE;

// Clears the state and arms the editor's on-line timer, which repaints the lamps.
void OnLine_test();

} // namespace on_line_module
