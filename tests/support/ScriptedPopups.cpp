#include "support/ScriptedPopups.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

void ScriptedPopups::choose(const QStringList& path, int occurrence)
{
    steps_.enqueue({path, occurrence});
}

void ScriptedPopups::dismiss()
{
    steps_.enqueue({});
}

QAction* ScriptedPopups::show(QMenu& menu, const QPoint& position)
{
    positions_.append(position);
    if (steps_.isEmpty())
        return nullptr;
    const Step step = steps_.dequeue();
    if (step.path.isEmpty())
        return nullptr;

    QMenu* current = &menu;
    for (qsizetype i = 0; i + 1 < step.path.size(); ++i) {
        QMenu* next = nullptr;
        for (QAction* a : current->actions())
            if (a->menu() && a->text() == step.path[i])
                next = a->menu();
        if (!next) {
            ADD_FAILURE() << "no sub-menu " << step.path[i].toStdString();
            return nullptr;
        }
        current = next;
    }
    int seen = 0;
    for (QAction* a : current->actions())
        if (a->text() == step.path.last() && seen++ == step.occurrence)
            return a;
    ADD_FAILURE() << "no item " << step.path.join(QLatin1String(" > ")).toStdString();
    return nullptr;
}
