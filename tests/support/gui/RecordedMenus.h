#pragma once
// Keeps the texts of every pop-up menu shown while it lives, then lets the
// scripted pop-ups answer; afterwards the scripted pop-ups answer alone again.

#include "platform/PopupMenus.h"
#include "support/TestEnvironment.h"

#include <QList>
#include <QStringList>

class RecordedMenus {
public:
    RecordedMenus()
    {
        TestEnvironment::popups().clear();
        PopupMenus::setHandler([this](const PopupMenus::Menu& menu, const QPoint& at) {
            QStringList texts;
            for (const auto& e : menu.entries())
                texts << e.text;
            shown << texts;
            return TestEnvironment::popups().show(menu, at);
        });
    }
    ~RecordedMenus()
    {
        PopupMenus::setHandler(
            [](const PopupMenus::Menu& menu, const QPoint& at) { return TestEnvironment::popups().show(menu, at); });
    }
    RecordedMenus(const RecordedMenus&) = delete;
    RecordedMenus& operator=(const RecordedMenus&) = delete;

    // The texts of each menu shown, in order.
    QList<QStringList> shown;
};
