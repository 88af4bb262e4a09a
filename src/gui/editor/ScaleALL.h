#pragma once
// The editor's zoom with the window's width, and the switch between its two
// panels. Both reach the editor window's panels and wood side panels.

namespace ModuleNew {

// Takes the factor from the window's content width, stores it in
// EditX::ScaleWN, and places and rescales the panel shown (the program panel,
// or the sequencer panel with the program panel as its miniature) and the
// wood side panels. A width below the window's minimum changes nothing.
void ScaleALL(float width);

// Mode 97 shows the program panel, 98 the sequencer panel, laid out at the
// stored factor; any other mode does nothing.
void SwitchPrgSeq(long long mode);

} // namespace ModuleNew
