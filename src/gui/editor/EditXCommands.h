#pragma once
// What the editor's command dispatcher and its pop-up dispatchers reach in the
// editor window: its toolbar, panels, status line and link LEDs
// (EditorCommandsView). The tool windows they open stand above the editor and
// are installed with the other windows at start-up (ToolWindowsView).
//
// The editor's controls are found by name among the window's controls at
// each call, as its accessors do: the toolbar set "TBar" (a member's Index is
// its index in the set), "TBar_SEQ", "TBar_WRITE", "TBar_BANK", and the
// program panel's LEDs "ParSyncO" and "ParSyncE". A control that is not
// there is left out of the step that would change it.

class EditX;
class EditorCommandsView;
class KelBut;
class KelLed;
class QWidget;

namespace EditXControls {

// Member index of the toolbar set TBar, or a single toolbar button by name.
KelBut* TBar(long long index);
KelBut* TBar_SEQ();
KelBut* TBar_WRITE();
KelBut* TBar_BANK();
// The editor program panel's link LEDs.
KelLed* ParSyncO();
KelLed* ParSyncE();

} // namespace EditXControls

// The editor's commands as the core reaches them; GuiViews::InstallAll
// installs it.
EditorCommandsView& EditorCommandsWindowView();

// Shows a window opened by a command or menu item in front, active.
void BringUp(QWidget& window);
