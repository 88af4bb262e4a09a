#pragma once
// Answers the program's pop-up menus from a script and records where they opened.

#include "platform/PopupMenus.h"

#include <QList>
#include <QPoint>
#include <QQueue>
#include <QStringList>

class ScriptedPopups {
public:
    // The next pop-up picks the item reached through these texts: sub-menu
    // titles, then the item; `occurrence` tells equal texts apart (0 = first).
    void choose(const QStringList& path, int occurrence = 0);
    // The next pop-up is closed without a choice (also what an unscripted one does).
    void dismiss();

    // Where each pop-up was asked to open, in screen coordinates.
    const QList<QPoint>& positions() const { return positions_; }
    // Forgets the script and the positions.
    void clear()
    {
        steps_.clear();
        positions_.clear();
    }

    const PopupMenus::Menu::Entry* show(const PopupMenus::Menu& menu, const QPoint& position);

private:
    struct Step {
        QStringList path;
        int occurrence = 0;
    };
    QQueue<Step> steps_;
    QList<QPoint> positions_;
};
