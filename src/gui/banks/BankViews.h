#pragma once
// The bank lists' windows as the core reaches them.

class BankListsView;

namespace BankViews {
// The core's view of the bank lists (their redraw and view mode);
// GuiViews::InstallAll installs it.
BankListsView& Lists();
} // namespace BankViews
