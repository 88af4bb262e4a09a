#pragma once
// What MIDI hands to the library (its floor of the core comes after it):
// installed into it at start-up.

namespace new_sup_module {

// A received edit buffer asked for by the library's commands is filed in the
// library, or added to the copy buffer.
void InstallInMidi();

} // namespace new_sup_module
