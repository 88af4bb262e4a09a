#pragma once
// A hidden window that exists for the whole run once the splash has referred
// to it; it is never shown.

#include <QWidget>

class Menus : public QWidget {
    Q_OBJECT
public:
    // The single window, created (hidden) on first reference.
    static Menus* instance();
    static bool exists();

private:
    Menus();
};
