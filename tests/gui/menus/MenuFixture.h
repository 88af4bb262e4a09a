#pragma once
// Plain windows standing in for the editor and the bank manager, each with a
// handler table that records what it runs, and the walk over a bar's items in
// the order they were built.

#include "menus/MenuEdit.h"
#include "menus/Menu_Bank.h"
#include "menus/Menu_Lib.h"
#include "menus/Menu_Phantom.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace menufixture {

struct Placed {
    QAction* item;
    QString parent; // empty for a top-level menu
};

inline void walk(const QList<QAction*>& items, const QString& parent, QList<Placed>& out)
{
    for (QAction* item : items) {
        out.append({item, parent});
        walk(SharedMenuBar::Children(item), item->objectName(), out);
    }
}

// Every item of the bar, depth first in build order.
inline QList<Placed> itemsOf(const SharedMenuBar& bar)
{
    QList<Placed> out;
    walk(bar.actions(), QString(), out);
    return out;
}

struct Bar {
    const char* name;
    SharedMenuBar& (*get)();
};

inline const Bar kBars[] = {
    {"MenuEdit", [] () -> SharedMenuBar& { return MenuEdit::instance(); }},
    {"Menu_Bank", [] () -> SharedMenuBar& { return Menu_Bank::instance(); }},
    {"Menu_Lib", [] () -> SharedMenuBar& { return Menu_Lib::instance(); }},
    {"Menu_Phantom", [] () -> SharedMenuBar& { return Menu_Phantom::instance(); }},
};

inline bool isCommand(const QAction* item)
{
    const auto kind = SharedMenuBar::KindOf(item);
    return kind == SharedMenuBar::Kind::Command || kind == SharedMenuBar::Kind::AppMenuItem
           || kind == SharedMenuBar::Kind::QuitItem;
}

// A window with a handler for every command of the given bars; each run is
// recorded as "<tag>:<name>:<index>", the name being the command's.
class StandIn : public QWidget {
public:
    StandIn(QString tag, QStringList& runs) : tag_(std::move(tag)), runs_(runs)
    {
        new QVBoxLayout(this);
        resize(400, 200);
    }

    void bindEveryCommand(std::initializer_list<const SharedMenuBar*> bars)
    {
        MenuHandlerTable table;
        for (const SharedMenuBar* bar : bars)
            for (const Placed& p : itemsOf(*bar))
                if (const std::optional<MenuCommand> command = SharedMenuBar::CommandOf(p.item))
                    table.emplace(*command, recorder(*command));
        SharedMenuBar::BindHandlers(*this, table);
    }

    MenuHandler recorder(MenuCommand command) { return recorder(QLatin1String(MenuCommandName(command))); }
    MenuHandler recorder(const QString& name)
    {
        return [this, name](int index) { runs_ << QStringLiteral("%1:%2:%3").arg(tag_, name).arg(index); };
    }

    void bringUp()
    {
        show();
        activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(this));
    }

private:
    QString tag_;
    QStringList& runs_;
};

// Types the shortcut as the user would, into the active window.
inline void type(QWidget& window, const QKeySequence& keys)
{
    const QKeyCombination key = keys[0];
    QTest::keyClick(&window, key.key(), key.keyboardModifiers());
}

inline void type(QWidget& window, const char* shortcut)
{
    type(window, SharedMenuBar::ShortcutKeys(QLatin1String(shortcut)));
}

} // namespace menufixture
