/*
 * Draws two stacked arrow buttons and turns a held left press into a run of signals. The press
 * stores its half in held_, which fire() and the painting both read, and starts the timer; the
 * release stops the timer and clears held_.
 */
#include "controls/LittleArrows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// The first repeat follows after a pause, the others quickly.
constexpr int FIRST_REPEAT_MS = 400;
constexpr int REPEAT_MS = 80;

constexpr QRgb kFace = 0xFFE4E4E4;
constexpr QRgb kFaceHeld = 0xFFB8B8B8;
constexpr QRgb kFrame = 0xFF7A7A7A;
constexpr QRgb kArrow = 0xFF303030;

} // namespace

LittleArrows::LittleArrows(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        // Each press starts the timer with the long pause and the first timeout shortens it, so
        // signals come at about 0, 400, 480 and 560 ms.
        repeat_.setInterval(REPEAT_MS);
        fire();
    });
}

void LittleArrows::fire()
{
    if (held_ > 0)
        emit Up();
    else if (held_ < 0)
        emit Down();
}

void LittleArrows::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = height();
    const double half = h / 2.0;
    for (int part = 0; part < 2; ++part) {
        const bool upper = part == 0;
        // At 13 by 23 each half is 11.5 high: the upper face runs from 0.5 to 11, the lower from
        // 12 to 22.5.
        const QRectF face(0.5, upper ? 0.5 : half + 0.5, w - 1.0, half - 1.0);
        const bool held = (upper && held_ > 0) || (!upper && held_ < 0);
        g.setPen(QColor::fromRgba(kFrame));
        g.setBrush(QColor::fromRgba(held ? kFaceHeld : kFace));
        g.drawRoundedRect(face, 2, 2);
        // A small triangle pointing up or down in the middle of its half.
        const double cx = w / 2.0;
        const double cy = face.center().y();
        const double dx = std::max(2.0, w / 4.0);
        const double dy = std::max(1.5, half / 6.0);
        QPainterPath arrow;
        if (upper) {
            arrow.moveTo(cx - dx, cy + dy);
            arrow.lineTo(cx + dx, cy + dy);
            arrow.lineTo(cx, cy - dy);
        } else {
            arrow.moveTo(cx - dx, cy - dy);
            arrow.lineTo(cx + dx, cy - dy);
            arrow.lineTo(cx, cy + dy);
        }
        arrow.closeSubpath();
        g.setPen(Qt::NoPen);
        g.setBrush(QColor::fromRgba(kArrow));
        g.drawPath(arrow);
    }
}

void LittleArrows::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The exact middle counts as the lower half. held_ must be set before fire(), which picks its
    // signal by the sign.
    held_ = event->position().y() < height() / 2.0 ? 1 : -1;
    update();
    fire();
    repeat_.start(FIRST_REPEAT_MS);
}

void LittleArrows::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a quick pair as a double click; without this it would raise
    // nothing.
    mousePressEvent(event);
}

void LittleArrows::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    repeat_.stop();
    held_ = 0;
    update();
}
