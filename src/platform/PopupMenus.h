#pragma once
// Every value pop-up menu is shown through here. The caller describes the menu
// as a small model (items, each a text and the value it stands for, and
// sub-menus, each a title and entries of its own); the GUI installs what shows
// it at start-up, and tests pick an item or dismiss the menu from a script,
// without a nested event loop. With nothing installed no menu is shown and
// every menu counts as dismissed.

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace PopupMenus {

class Menu {
public:
    // An item (text and tag) or a sub-menu (its title as text, and its entries).
    struct Entry {
        QString text;
        long long tag = 0;             // items: the value the item stands for
        std::unique_ptr<Menu> subMenu; // sub-menus only
        bool checked = false;          // items: shown with a check mark
        bool isSubMenu() const { return subMenu != nullptr; }
    };

    // Appends an item, with a check mark when checked.
    void addItem(const QString& text, long long tag, bool checked = false);
    // Appends an empty sub-menu and returns it to be filled; it stays where it
    // is while more entries are added to this menu.
    Menu& addSubMenu(const QString& title);

    // The entries in the order they were added.
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// Shows the menu at a screen position until the user picks an item (returned,
// an entry of the menu or of one of its sub-menus) or dismisses it (nullptr).
const Menu::Entry* exec(const Menu& menu, const QPoint& screenPosition);

// Replaces how menus are shown; an empty function restores the default, which
// shows nothing and answers nullptr.
using Handler = std::function<const Menu::Entry*(const Menu& menu, const QPoint& screenPosition)>;
void setHandler(Handler handler);

} // namespace PopupMenus
