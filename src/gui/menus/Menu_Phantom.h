#pragma once
// The bank manager's menu bar while it shows its phantom view: File, Edit and
// MIDI, with the banks A to C offered as item arrays (the handler gets the
// bank as the member's index).

#include "menus/SharedMenuBar.h"

class Menu_Phantom : public SharedMenuBar {
    Q_OBJECT
public:
    // The one bar, built on first use and kept for the run.
    static Menu_Phantom& instance();

private:
    friend Menu_Phantom& SharedInstance<Menu_Phantom>();
    Menu_Phantom();
};
