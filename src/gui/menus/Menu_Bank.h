#pragma once
// The bank manager's menu bar while it shows its bank view: seven menus, with
// the banks A to C offered as item arrays in four sub-menus (the handler gets
// the bank as the member's index).

#include "menus/SharedMenuBar.h"

class Menu_Bank : public SharedMenuBar {
    Q_OBJECT
public:
    // The one bar, built on first use and kept for the run.
    static Menu_Bank& instance();

private:
    friend Menu_Bank& SharedInstance<Menu_Bank>();
    Menu_Bank();
};
