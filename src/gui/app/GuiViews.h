#pragma once
// Connects the windows to the core, and the windows to one another: installs
// the GUI's implementation of every view interface the core shows things
// through, and sets every hook a window provides to the core or to a window
// below it in the GUI's floors. Called once at start-up, before anything is
// shown (and by the tests that drive the windows).

#include <QStringList>

namespace GuiViews {
void InstallAll();

// The hooks the windows provide that are not set and the views not installed,
// by name ("drag_Class_Prg::Phantom.Active", "EditorView"); none once
// InstallAll has run.
QStringList UnsetHooks();
} // namespace GuiViews
