#pragma once
// The calls from a window into one that stands above it in the GUI's floors,
// connected at start-up: the tool windows the editor's commands open, and the
// hooks of the editor, the piano and the rename dialog into the windows they
// reach.

class ToolWindowsView;

namespace GuiViews {
// The tool windows the editor's commands open; InstallAll installs it.
ToolWindowsView& ToolWindows();
void InstallWindowHooks();
} // namespace GuiViews
