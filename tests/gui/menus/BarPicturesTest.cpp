// Pictures of each bar on a window and of each of its menus and sub-menus
// opened, their captions probed where they stand, kept for a person to look
// at when ZV_SHOTS names a folder.

#include "MenuFixture.h"

#include "support/gui/Ink.h"

#include <QPainter>
#include <QTemporaryDir>

using namespace menufixture;

namespace {

// The menu's picture as it opens, its captions probed in their rows.
QImage opened(QMenu* menu)
{
    emit menu->aboutToShow();
    menu->ensurePolished();
    menu->adjustSize();
    const QImage picture = menu->grab().toImage();
    ink::expectItemsDrawn(*menu, picture);
    return picture;
}

} // namespace

TEST(BarPictures, EachBarAndEachOfItsMenusOpenedArePictured)
{
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    for (const Bar& b : kBars) {
        SCOPED_TRACE(b.name);
        SharedMenuBar& bar = b.get();
        QStringList runs;
        StandIn window(QStringLiteral("W"), runs);
        bar.InstallOn(window);
        window.resize(900, 120);
        window.show();
        QApplication::processEvents();
        const QImage head = SharedMenuBar::WindowBar(window)->grab().toImage();
        ink::expectTitlesDrawn(*SharedMenuBar::WindowBar(window), head);

        // The menus side by side below the bar, their sub-menus below them.
        QList<QList<QImage>> columns;
        int width = head.width();
        int height = 0;
        int x = 0;
        for (QAction* top : bar.actions()) {
            QList<QImage> column{opened(top->menu())};
            for (QAction* entry : top->menu()->actions()) {
                if (!entry->menu())
                    continue;
                column << opened(entry->menu());
                // An item without a caption takes no row.
                for (QAction* item : entry->menu()->actions()) {
                    if (SharedMenuBar::KindOf(item) == SharedMenuBar::Kind::Child) {
                        EXPECT_TRUE(entry->menu()->actionGeometry(item).isEmpty());
                    }
                }
            }
            int w = 0;
            int h = 0;
            for (const QImage& image : column) {
                EXPECT_GT(image.height(), 0);
                w = std::max(w, image.width());
                h += image.height() + 12;
            }
            x += w + 8;
            height = std::max(height, h);
            columns << column;
        }
        width = std::max(width, x);
        QImage sheet(width, head.height() + height + 10, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        p.drawImage(0, 0, head);
        x = 0;
        for (const QList<QImage>& column : columns) {
            int y = head.height() + 8;
            int w = 0;
            for (const QImage& image : column) {
                p.drawImage(x, y, image);
                y += image.height() + 12;
                w = std::max(w, image.width());
            }
            x += w + 8;
        }
        p.end();
        EXPECT_TRUE(sheet.save(folder + QLatin1Char('/') + QLatin1String(b.name) + QStringLiteral(".png")));
    }
}
