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
    {MenuCommand::Generator_Genetics, "Program Genetics", "Cmd+Shift+G"},
    {MenuCommand::Generator_Morpher, "Morpher", "Cmd+Shift+M"},
};

inline constexpr Item kOptions[] = {
    {MenuCommand::Options_Piano, "Virtual Piano", "Cmd+P"},
    {MenuCommand::Options_XYPad, "X-Y Pad", "Cmd+Shift+P"},
};

inline constexpr Item kView[] = {
    {MenuCommand::ViewExpanded, "Expanded"},
    {MenuCommand::ViewNameOnly, "Name Only"},
    {MenuCommand::ViewNamesandCategory, "Names and Category"},
};

inline constexpr Item kHelp[] = {
    {MenuCommand::Help_About, "About", "", nullptr, -1, SharedMenuBar::Kind::AppMenuItem},
    {MenuCommand::Help_HelpOnLine, "On-Line  Help"},
};

} // namespace BankManagerMenus
