/*
 * Turns a menu model into Qt actions, runs the menu and maps the picked action back to its model
 * entry. The hash holds addresses of entries, not copies, so the model must outlive both the hash
 * and the returned pointer.
 */
#include "dialogs/QtPopupMenus.h"

#include <QAction>
#include <QMenu>

namespace QtPopupMenus {

void Build(const PopupMenus::Menu& model, QMenu& menu, QHash<QAction*, const PopupMenus::Menu::Entry*>& items)
{
    for (const PopupMenus::Menu::Entry& entry : model.entries()) {
        if (entry.isSubMenu())
            Build(*entry.subMenu, *menu.addMenu(entry.text), items);
        else if (entry.text == QLatin1String("-"))
            menu.addSeparator(); // a separator line, never chosen
        else {
            QAction* action = menu.addAction(entry.text);
            if (entry.checked) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            items.insert(action, &entry);
        }
    }
}

const PopupMenus::Menu::Entry* Exec(const PopupMenus::Menu& model, const QPoint& screenPosition)
{
    QMenu menu;
    QHash<QAction*, const PopupMenus::Menu::Entry*> items;
    Build(model, menu, items);
    // Dismissal yields a null action, which was never inserted, so the lookup falls back to
    // nullptr.
    return items.value(menu.exec(screenPosition), nullptr);
}

} // namespace QtPopupMenus
