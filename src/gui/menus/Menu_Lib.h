#pragma once
// The bank manager's menu bar while it shows its library view: eight menus.
// Several entries carry one item of empty caption each; those items are kept
// with their entries and never shown, and each entry stays a plain command
// with its own shortcut.

#include "menus/SharedMenuBar.h"

class Menu_Lib : public SharedMenuBar {
    Q_OBJECT
public:
    // The one bar, built on first use and kept for the run.
    static Menu_Lib& instance();

private:
    friend Menu_Lib& SharedInstance<Menu_Lib>();
    Menu_Lib();
};
