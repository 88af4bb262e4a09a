// The desktop's pop-up menus: a Qt menu built from the model, entry for entry,
// that answers the picked item of the model.

#include "dialogs/QtPopupMenus.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using PopupMenus::Menu;

namespace {

// Builds menu models and checks the Qt menus made from them, both as a structure and as a menu
// that is really open. Build fills a QMenu and a table from each action to its model entry, and
// the tests look actions up in that table. Exec blocks while its menu is open, so whileOpen has to
// be called first to queue the key press that ends it. The answers are pointers into the model,
// which therefore has to outlive them.
Menu sample()
{
    Menu menu;
    menu.addItem(QStringLiteral("Off"), 0);
    Menu& osc = menu.addSubMenu(QStringLiteral("OSC"));
    osc.addItem(QStringLiteral("Osc 1"), 1);
    osc.addItem(QStringLiteral("Osc 2"), 2);
    // An empty text is still an item with a tag. It must not be dropped or taken for a separator.
    menu.addItem(QString(), 9);
    menu.addItem(QStringLiteral("Last"), 44);
    return menu;
}

// While the next menu is open: makes the entry with this text active and
// presses a key on the menu.
void whileOpen(const QString& text, Qt::Key key)
{
    // The zero timer fires once Exec runs the menu's event loop, when there is an active pop-up to
    // find. The text and key are captured by copy because whileOpen has returned by then.
    QTimer::singleShot(0, [=] {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(open, nullptr);
        for (QAction* a : open->actions())
            if (a->text() == text)
                open->setActiveAction(a);
        QTest::keyClick(open, key);
    });
}

} // namespace

TEST(QtPopupMenus, TheQtMenuHasTheModelsEntriesInOrderAndEachActionStandsForItsItem)
{
    const Menu model = sample();
    QMenu menu;
    QHash<QAction*, const Menu::Entry*> items;
    QtPopupMenus::Build(model, menu, items);

    const QList<QAction*> top = menu.actions();
    ASSERT_EQ(top.size(), 4);
    QStringList texts;
    for (QAction* a : top)
        texts << a->text();
    EXPECT_EQ(texts, (QStringList{"Off", "OSC", "", "Last"}));
    EXPECT_EQ(items.value(top[0]), &model.entries()[0]);
    EXPECT_EQ(items.value(top[3]), &model.entries()[3]);
    // QHash::value gives null for a missing key, so this also passes when the title is simply not
    // in the table.
    EXPECT_EQ(items.value(top[1]), nullptr) << "a sub-menu's title is not an item";

    ASSERT_NE(top[1]->menu(), nullptr);
    const QList<QAction*> osc = top[1]->menu()->actions();
    ASSERT_EQ(osc.size(), 2);
    EXPECT_EQ(osc[1]->text(), QStringLiteral("Osc 2"));
    EXPECT_EQ(items.value(osc[1])->tag, 2);
    // Off, the empty entry and Last from the top level plus the two Osc items make five. The
    // sub-menu's title adds none.
    EXPECT_EQ(items.size(), 5);
}

TEST(QtPopupMenus, ExecAnswersThePickedItemOrNoneWhenDismissed)
{
    const Menu model = sample();
    whileOpen(QStringLiteral("Last"), Qt::Key_Return);
    const Menu::Entry* picked = QtPopupMenus::Exec(model, {40, 40});
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->tag, 44);

    // Last is active here too, so a null answer shows that Escape dismisses the menu whatever
    // entry is highlighted.
    whileOpen(QStringLiteral("Last"), Qt::Key_Escape);
    EXPECT_EQ(QtPopupMenus::Exec(model, {40, 40}), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST(QtPopupMenus, AnItemWithACheckMarkShowsItChecked)
{
    Menu model;
    model.addItem(QStringLiteral("Plain"), 1);
    model.addItem(QStringLiteral("Marked"), 2, true);
    QMenu menu;
    QHash<QAction*, const Menu::Entry*> items;
    QtPopupMenus::Build(model, menu, items);
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 2);
    // An unmarked item is only required to be unchecked. Whether it is checkable is left open.
    EXPECT_FALSE(actions[0]->isChecked());
    EXPECT_TRUE(actions[1]->isCheckable());
    EXPECT_TRUE(actions[1]->isChecked());
}

TEST(QtPopupMenus, AnItemReadingAHyphenIsASeparatorLineThatStandsForNoItem)
{
    Menu model;
    model.addItem(QStringLiteral("Rename"), 4);
    model.addItem(QStringLiteral("-"), -1);
    model.addItem(QStringLiteral("Select All"), 6);
    QMenu menu;
    QHash<QAction*, const Menu::Entry*> items;
    QtPopupMenus::Build(model, menu, items);
    const QList<QAction*> top = menu.actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_TRUE(top[1]->isSeparator());
    // contains() is used because value() could not tell a missing action from one stored with
    // null.
    EXPECT_FALSE(items.contains(top[1]));
    // The separator keeps its place in both lists, so action 2 still matches entry 2 of the model.
    EXPECT_EQ(items.value(top[2]), &model.entries()[2]);
}
