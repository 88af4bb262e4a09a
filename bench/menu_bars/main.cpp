// Measures, in a process of its own, the first use of the four menu bars: the
// editor's and the bank manager's three, each built on its first reference.
// The time is written to standard output in milliseconds.

#include "menus/MenuEdit.h"
#include "menus/Menu_Bank.h"
#include "menus/Menu_Lib.h"
#include "menus/Menu_Phantom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QElapsedTimer clock;
    clock.start();
    MenuEdit::instance();
    Menu_Bank::instance();
    Menu_Lib::instance();
    Menu_Phantom::instance();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    std::printf("%.3f\n", ms);
    return 0;
}
