#pragma once
// The editor's zoom with the window's width: it reaches the editor window's
// panels and wood side panels.

namespace ModuleNew {

// Takes the factor from the window's content width, stores it in
// EditX::ScaleWN, and places and rescales the panel shown (the program panel,
// or the sequencer panel with the program panel as its miniature) and the
// wood side panels. A width below the window's minimum changes nothing.
void ScaleALL(float width);


} // namespace ModuleNew
