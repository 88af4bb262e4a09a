#pragma once
// Shows a pop-up menu model as a Qt menu. Installed at start-up.

#include "platform/PopupMenus.h"

#include <QHash>

class QAction;
class QMenu;

namespace QtPopupMenus {

// Appends the model's entries to the menu, sub-menus as Qt sub-menus; records
// which item each new action stands for.
void Build(const PopupMenus::Menu& model, QMenu& menu, QHash<QAction*, const PopupMenus::Menu::Entry*>& items);

// Builds the model into a Qt menu and runs it at the position: the picked item,
// or nullptr when the menu was dismissed.
const PopupMenus::Menu::Entry* Exec(const PopupMenus::Menu& model, const QPoint& screenPosition);

} // namespace QtPopupMenus
