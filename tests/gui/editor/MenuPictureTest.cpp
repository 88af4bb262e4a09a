// Pictures of the editor's menu bar, each of its menus opened below it, and
// the rename dialog, their captions probed where they stand, written into the
// build folder to be looked at.

#include "EditorFixture.h"

#include "dialogs/renwin.h"
#include "menus/MenuEdit.h"
#include "support/gui/Ink.h"
#include "support/gui/Shots.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>

TEST_F(EditorTest, TheMenuBarAndItsMenusArePictured)
{
    MenuEdit& bar = MenuEdit::instance();
    editor().resize(editor().sizeHint());
    QApplication::processEvents();
    QMenuBar* shown = SharedMenuBar::WindowBar(editor());
    ASSERT_NE(shown, nullptr);
    const QImage head = shown->grab().toImage();
    ink::expectTitlesDrawn(*shown, head);
    // The menus side by side below the window's head.
    QList<QImage> menus;
    int width = head.width();
    int height = 0;
    for (QAction* top : bar.actions()) {
        QMenu* menu = top->menu();
        emit menu->aboutToShow();
        menu->ensurePolished();
        menu->adjustSize();
        menus << menu->grab().toImage();
        ink::expectItemsDrawn(*menu, menus.last());
        height = std::max(height, menus.last().height());
    }
    int menusWidth = 0;
    for (const QImage& m : menus)
        menusWidth += m.width() + 6;
    width = std::max(width, menusWidth);
    ASSERT_TRUE(Declaration_Module::EVL_EDIT);
    renwin::instance().Set_Rename(*Declaration_Module::EVL_EDIT, 0, 0, QStringLiteral("ED"));
    const QImage rename = renwin::instance().grab().toImage();
    QImage sheet(width, head.height() + height + rename.height() + 20, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.drawImage(0, 0, head);
    int x = 0;
    for (const QImage& m : menus) {
        p.drawImage(x, head.height() + 6, m);
        x += m.width() + 6;
    }
    p.drawImage(0, head.height() + height + 14, rename);
    p.end();
    const QString file = shots::file(QStringLiteral("editor-menus.png"));
    ASSERT_TRUE(sheet.save(file)) << file.toStdString();
    EXPECT_GT(shown->height(), 0);
    EXPECT_EQ(shown->mapTo(&editor(), QPoint(0, 0)).y(), 0) << "the bar heads the window";
}
