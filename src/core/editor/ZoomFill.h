#pragma once
// Filling the section zoom window's program panel from the edit buffer, one
// routine for every model (the sequencer zoom window's fills are beside the
// other Program_Module routines). Nothing is sent while it runs; GONOT is set
// for the whole fill and cleared on every way out of it.

#include "core/midi/Program_Module.h"

namespace Program_Module {

// Head labels, the controls 0-110, one repaint, then the three envelope graphs.
void Display_FlashEAKB();

} // namespace Program_Module
