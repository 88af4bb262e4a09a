#pragma once
// Filling the two zoom windows from the edit buffer: the section zoom
// window's program panel (one routine for every model) and the sequencer zoom
// window's panel (one per layout). Nothing is sent while they run; GONOT is
// set for the whole fill and cleared on every way out of it.

namespace Program_Module {

// Head labels, the controls 0-110, one repaint, then the three envelope graphs.
void Display_FlashEAKB();
// Tempo, clock divide, trigger and sequencer switch, the track destinations
// with their key modes, the 64 steps, then one repaint: by the Desktop's
// parameter indices, or by the Keyboard's (also the x4's).
void Display_FlashSQDK();
void Display_FlashSQKB();

} // namespace Program_Module
