#pragma once
// The global settings windows as the rest of the program reaches them: the one
// command that the editor's menu item and toolbar button and the bank
// manager's menu item all give, and the connection of the core's globals view.

class GlobalsView;

namespace GlobalsWindows {

// Shows the global settings window of the selected model (GlbDK for the
// Desktop, GlbKB for the Keyboard, GlbX4 for the x4), creating it when none is
// open, and brings it to the front; nothing for any other model value.
void Open();

// The core's globals view on whichever global settings window is open; with
// none open the core only stores what it receives. GuiViews::InstallAll
// installs it.
GlobalsView& View();

} // namespace GlobalsWindows
