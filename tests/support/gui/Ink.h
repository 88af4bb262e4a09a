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
