#pragma once
// Rendering drawn controls over a known host colour and reading their pixels:
// what a control leaves transparent shows the host colour, and caption ink is
// told from the ground it is drawn on.

#include "core/params/ModuleNew.h"

#include <QImage>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace rendered {

// Magenta: no control draws it, so it shows where a control paints nothing.
constexpr QRgb HOST = 0xFFFF00FF;

// The control as the screen would show it on a host of the given colour.
inline QImage render(QWidget& control, QRgb host = HOST)
{
    QImage image(control.size(), QImage::Format_ARGB32);
    image.fill(QColor::fromRgb(host));
    control.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The smallest rectangle of the area holding every pixel whose colour is not
// the ground's (empty when there is none).
inline QRect ink(const QImage& image, const QRect& area, QRgb ground)
{
    QRect box;
    const QRect within = area.intersected(image.rect());
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (ground & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The smallest rectangle holding every pixel where two pictures of one size differ.
inline QRect difference(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

// How many pixels of the area have exactly this colour.
inline int count(const QImage& image, const QRect& area, QRgb colour)
{
    int n = 0;
    const QRect within = area.intersected(image.rect());
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// The lowest of red, green and blue over the area: how dark the darkest ink is.
inline int darkest(const QImage& image, const QRect& area)
{
    int low = 255;
    const QRect within = area.intersected(image.rect());
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            low = std::min({low, qRed(p), qGreen(p), qBlue(p)});
        }
    return low;
}

// The colour of the area that lies farthest from the ground: the full colour
// of text drawn with smoothed edges.
inline QRgb strongest(const QImage& image, const QRect& area, QRgb ground)
{
    QRgb best = ground & 0xFFFFFF;
    int distance = -1;
    const QRect within = area.intersected(image.rect());
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int d = std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground))
                + std::abs(qBlue(p) - qBlue(ground));
            if (d > distance) {
                distance = d;
                best = p & 0xFFFFFF;
            }
        }
    return best;
}

// Whether two colours differ by at most a few steps in each component (a
// picture drawn scaled with smoothing).
inline bool near(QRgb a, QRgb b, int steps = 6)
{
    return std::abs(qRed(a) - qRed(b)) <= steps && std::abs(qGreen(a) - qGreen(b)) <= steps
        && std::abs(qBlue(a) - qBlue(b)) <= steps;
}

inline QRgb rgb(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace rendered

// The generated pictures of the Resources folder, whatever an earlier test of
// the same process pointed the pictures to, and a selected model.
class RenderedControl : public testing::Test {
protected:
    void SetUp() override
    {
        qunsetenv("ZUVOV_VARNEL_RESOURCES");
        ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
        ModuleNew::SYNCosc = false;
        ModuleNew::SYNCenv = false;
    }
};
