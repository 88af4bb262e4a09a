/*
 * Draws the arrow button from its held flag and its direction, and turns a release inside it into
 * the Action signal.
 */
#include "controls/ArrowButton.h"

#include "core/app/BundleItems.h"

#include <QPainter>

ArrowButton::ArrowButton(QWidget* parent)
    : PushControl(parent)
{
}

void ArrowButton::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(QRect(0, 0, width(), height()), QColor::fromRgb(Arbdowm ? FACE_HELD : FACE));
    g.setPen(QColor::fromRgb(Arbdowm ? FRAME_HELD : FRAME));
    // The one-pixel outline covers one pixel more than the rectangle's size, so the size is cut by
    // one to keep the right and bottom edges inside the widget.
    g.drawRect(QRect(0, 0, width() - 1, height() - 1));
    QImage arrow;
    if (Facing == 0)
        arrow = Arrowleft();
    else if (Facing == 1)
        arrow = Arrowright();
    if (arrow.isNull())
        return;
    // Centred on a 28 x 31 box; a half pixel stays.
    g.drawImage(QPointF((width() - 28) / 2.0, (height() - 31) / 2.0), arrow);
}

void ArrowButton::Released(const QPointF& position)
{
    const double x = position.x();
    const double y = position.y();
    if (x > 0 && x < width() && y > 0 && y < height())
        emit Action(this);
    reDraw(false);
}
