#pragma once
// Rendering a drawn control and probing its pixels; sending it the mouse,
// wheel and keys as the window system would.

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <cstdlib>

namespace probe {

// What the control draws, with alpha: a pixel it leaves alone is transparent.
inline QImage shot(QWidget& w)
{
    w.ensurePolished();
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

inline QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y);
}

inline bool untouched(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 0;
}

// How far each channel of a text pixel may lie from the pen's colour: texts
// of 12 pixels show cores of the exact colour, smaller ones only pixels close
// to it.
constexpr int SMALL_TEXT = 48;

// Opaque pixels of this colour inside the rectangle, each channel within the
// tolerance.
inline int count(const QImage& image, const QRect& area, QRgb colour, int tolerance = 0)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 255 && std::abs(qRed(p) - qRed(colour)) <= tolerance
                && std::abs(qGreen(p) - qGreen(colour)) <= tolerance && std::abs(qBlue(p) - qBlue(colour)) <= tolerance)
                ++n;
        }
    return n;
}

// Every pixel of the rectangle has this colour.
inline bool filled(const QImage& image, const QRect& area, QRgb colour)
{
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != (colour | 0xFF000000u))
                return false;
    return !r.isEmpty();
}

// The picture appears at (left, top): each of its opaque pixels that falls
// inside the image is there, and at least one does.
inline bool drawnAt(const QImage& image, const QImage& picture, int left, int top)
{
    if (picture.isNull())
        return false;
    const QImage p = picture.convertToFormat(QImage::Format_ARGB32);
    int seen = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            if (qAlpha(p.pixel(x, y)) != 255 || !image.rect().contains(left + x, top + y))
                continue;
            if (image.pixel(left + x, top + y) != p.pixel(x, y))
                return false;
            ++seen;
        }
    return seen > 0;
}

inline void mouse(QWidget& w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent e(type, QPointF(pos), w.mapToGlobal(QPointF(pos)), button, buttons, modifiers);
    QApplication::sendEvent(&w, &e);
}

inline void press(QWidget& w, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonPress, pos, button, button, modifiers);
}

inline void drag(QWidget& w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseMove, pos, Qt::NoButton, button);
}

inline void release(QWidget& w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

inline void click(QWidget& w, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  Qt::MouseButton button = Qt::LeftButton)
{
    press(w, pos, modifiers, button);
    release(w, pos, button);
}

inline void hover(QWidget& w, QPoint pos)
{
    mouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
}

// Turns the wheel at pos by Qt's angle (negative: towards the user, later
// rows); answers whether the control took the event.
inline bool wheel(QWidget& w, QPoint pos, int qtAngle)
{
    QWheelEvent e(QPointF(pos), w.mapToGlobal(QPointF(pos)), QPoint(), QPoint(0, qtAngle), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    e.setAccepted(false);
    QApplication::sendEvent(&w, &e);
    return e.isAccepted();
}

inline bool key(QWidget& w, int qtKey)
{
    QKeyEvent e(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
    return e.isAccepted();
}

} // namespace probe
