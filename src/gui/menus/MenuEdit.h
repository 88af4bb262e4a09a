#pragma once
// The sound editor's menu bar: seven menus of commands and separators. The
// editor window installs it and binds its handlers to the items' commands
// (EditXMenus).

#include "menus/SharedMenuBar.h"

class MenuEdit : public SharedMenuBar {
    Q_OBJECT
public:
    // The one bar, built on first use and kept for the run.
    static MenuEdit& instance();

private:
    friend MenuEdit& SharedInstance<MenuEdit>();
    MenuEdit();
};
