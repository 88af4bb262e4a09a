#pragma once
// Every value pop-up menu is shown through here, so that tests can pick an item
// or dismiss the menu without a nested event loop.

#include <QPoint>
#include <functional>

class QAction;
class QMenu;

namespace PopupMenus {

// Shows the menu at a screen position until the user picks an item (returned)
// or dismisses it (nullptr).
QAction* exec(QMenu& menu, const QPoint& screenPosition);

// Replaces how menus are shown; an empty function restores QMenu::exec.
void setHandler(std::function<QAction*(QMenu& menu, const QPoint& screenPosition)> handler);

} // namespace PopupMenus
