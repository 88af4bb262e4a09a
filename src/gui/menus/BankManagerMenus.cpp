/*
 * Turns a view number into one of three shared menu bar instances and has it install itself, so
 * another call with another number switches the menus.
 */
#include "menus/BankManagerMenus.h"

#include "menus/Menu_Bank.h"
#include "menus/Menu_Lib.h"
#include "menus/Menu_Phantom.h"

namespace BankManagerMenus {

void Install(QWidget& window, long long view)
{
    switch (view) {
    case 0:
        Menu_Bank::instance().InstallOn(window);
        break;
    case 1:
        Menu_Lib::instance().InstallOn(window);
        break;
    case 2:
        Menu_Phantom::instance().InstallOn(window);
        break;
    default:
        break;
    }
}

} // namespace BankManagerMenus
