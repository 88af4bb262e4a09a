#pragma once
// The bank manager's three bars, one per view, and the menus that the bank
// view's and the library view's bars share item for item.

#include "menus/SharedMenuBar.h"

namespace BankManagerMenus {

// Puts the menus of the view's bar into the window's one menu bar: 0 the
// bank view (Menu_Bank), 1 the library view (Menu_Lib), 2 the phantom view
// (Menu_Phantom); any other view changes nothing. The window's handlers,
// bound once with SharedMenuBar::BindHandlers, serve all three bars.
void Install(QWidget& window, long long view);

using Item = SharedMenuBar::ItemSpec;

inline constexpr Item kGenerators[] = {
    {"Generator_Genetics", "Program Genetics", "Cmd+Shift+G"},
    {"Generator_Morpher", "Morpher", "Cmd+Shift+M"},
};

inline constexpr Item kOptions[] = {
    {"Options_Piano", "V-Piano", "Cmd+P"},
    {"Options_XYPad", "X-Y Pad", "Cmd+Shift+P"},
};

inline constexpr Item kView[] = {
    {"ViewExpanded", "Expanded"},
    {"ViewNameOnly", "Name Only"},
    {"ViewNamesandCategory", "Names and Category"},
};

inline constexpr Item kHelp[] = {
    {"Help_About", "About", "", nullptr, -1, SharedMenuBar::Kind::AppMenuItem},
    {"Help_HelpOnLine", "On-Line  Help"},
};

} // namespace BankManagerMenus
