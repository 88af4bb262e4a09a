/*
 * Queued steps are consumed one per pop-up, walking the menu by text to an entry that the caller's
 * menu still owns. A text that is not found fails the running test and counts as no choice.
 */
#include "support/ScriptedPopups.h"

#include <gtest/gtest.h>

void ScriptedPopups::choose(const QStringList& path, int occurrence)
{
    steps_.enqueue({path, occurrence});
}

void ScriptedPopups::dismiss()
{
    // An empty path marks the dismissal.
    steps_.enqueue({});
}

const PopupMenus::Menu::Entry* ScriptedPopups::show(const PopupMenus::Menu& menu, const QPoint& position)
{
    positions_.append(position);
    if (steps_.isEmpty())
        return nullptr;
    const Step step = steps_.dequeue();
    if (step.path.isEmpty())
        return nullptr;

    const PopupMenus::Menu* current = &menu;
    // Stops before the last text: for {"File", "Open"} only "File" is looked up as a sub-menu.
    for (qsizetype i = 0; i + 1 < step.path.size(); ++i) {
        const PopupMenus::Menu* next = nullptr;
        for (const auto& e : current->entries())
            if (e.isSubMenu() && e.text == step.path[i])
                next = e.subMenu.get();
        if (!next) {
            ADD_FAILURE() << "no sub-menu " << step.path[i].toStdString();
            return nullptr;
        }
        current = next;
    }
    int seen = 0;
    // The count rises only on equal texts, so occurrence 1 returns the second match.
    for (const auto& e : current->entries())
        if (e.text == step.path.last() && seen++ == step.occurrence)
            return &e;
    ADD_FAILURE() << "no item " << step.path.join(QLatin1String(" > ")).toStdString();
    return nullptr;
}
