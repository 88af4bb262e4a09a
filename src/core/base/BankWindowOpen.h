#pragma once
// Whether the bank manager window is open: a program-wide fact that a program
// selected over MIDI reads as well as the library's selection.

namespace new_sup_module {

// Set while the bank manager window is open.
extern bool BANK_WIN;

} // namespace new_sup_module
