#pragma once
// What a rendered picture shows inside a rectangle: the pixels that stand out
// from the ground there (a text, a mark), so that a test can tell a text that
// was drawn, and roughly which text, from a window that drew nothing or an
// older text.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdlib>

namespace ink {

// Whether the pixel lies further than the tolerance from the colour in any channel.
inline bool differs(QRgb pixel, QRgb colour, int tolerance)
{
    return std::abs(qRed(pixel) - qRed(colour)) > tolerance || std::abs(qGreen(pixel) - qGreen(colour)) > tolerance
        || std::abs(qBlue(pixel) - qBlue(colour)) > tolerance;
}

// The box around the pixels of the area that are not the ground colour; empty
// when the area shows nothing but the ground.
inline QRect box(const QImage& image, const QRect& area, QRgb ground, int tolerance = 24)
{
    QRect found;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (differs(image.pixel(x, y), ground, tolerance))
                found |= QRect(x, y, 1, 1);
    return found;
}

// The ground of an area: the colour of its top left pixel.
inline QRect box(const QImage& image, const QRect& area)
{
    return box(image, area, image.pixel(area.topLeft()));
}

// The box around the area's light pixels (every channel above the level): a
// light text over a dark ground of any picture.
inline QRect lightBox(const QImage& image, const QRect& area, int level = 200)
{
    QRect found;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > level && qGreen(p) > level && qBlue(p) > level)
                found |= QRect(x, y, 1, 1);
        }
    return found;
}

// The pixel of the area closest to the colour, as the distance of its
// furthest channel: how near the area's ink comes to the colour of a pen.
inline int nearest(const QImage& image, const QRect& area, QRgb colour)
{
    int best = 256;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(colour)), std::abs(qGreen(p) - qGreen(colour)),
                                    std::abs(qBlue(p) - qBlue(colour))});
            best = std::min(best, d);
        }
    return best;
}

// How wide the text's glyphs are in the font, from the first inked column to
// the last.
inline int width(const QFont& font, const QString& text)
{
    return QFontMetrics(font).tightBoundingRect(text).width();
}

} // namespace ink

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace ink {

// A menu caption as it is drawn: without its mnemonic marks, without the
// shortcut after a tab.
inline QString caption(const QAction& action)
{
    QString text = action.text().section(QLatin1Char('\t'), 0, 0);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Each title of the bar is drawn at its place, as wide as its text.
inline void expectTitlesDrawn(const QMenuBar& bar, const QImage& picture)
{
    for (QAction* action : bar.actions()) {
        if (!action->isVisible() || caption(*action).isEmpty())
            continue;
        const QRect place = bar.actionGeometry(action);
        const QRect drawn = box(picture, place.adjusted(1, 1, -1, -1));
        EXPECT_NEAR(drawn.width(), width(bar.font(), caption(*action)), 3) << caption(*action).toStdString();
    }
}

// Each item of the opened menu that has a caption shows ink at least as
// wide as its caption in its row (a check mark, a shortcut or an arrow may
// add to it); a menu that draws nothing, or shorter old captions, fails.
inline void expectItemsDrawn(const QMenu& menu, const QImage& picture)
{
    int rows = 0;
    for (QAction* action : menu.actions()) {
        const QRect place = menu.actionGeometry(action);
        if (action->isSeparator() || !action->isVisible() || place.isEmpty() || caption(*action).trimmed().isEmpty())
            continue;
        ++rows;
        const QRect drawn = box(picture, place.adjusted(1, 1, -1, -1), picture.pixel(place.left() + 1, place.top() + 1));
        EXPECT_GE(drawn.width(), width(menu.font(), caption(*action)) - 2)
            << menu.title().toStdString() << " > " << caption(*action).toStdString();
        EXPECT_TRUE(place.contains(drawn) || drawn.isEmpty());
    }
    EXPECT_GT(rows, 0) << menu.title().toStdString();
}

} // namespace ink
