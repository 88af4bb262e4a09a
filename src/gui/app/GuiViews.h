#pragma once
// Connects the windows to the core: installs the GUI's implementation of every
// view interface the core shows things through. Called once at start-up,
// before anything is shown (and by the tests that drive the windows).

namespace GuiViews {
void InstallAll();
} // namespace GuiViews
