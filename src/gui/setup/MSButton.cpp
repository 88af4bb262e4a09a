#include "setup/MSButton.h"

#include "app/BundleItems.h"
#include "controls/ControlSupport.h"
#include "platform/Brightness.h"

#include <QMouseEvent>
#include <QPainter>

MSButton::MSButton(QWidget* parent)
    : QWidget(parent)
{
}

bool MSButton::event(QEvent* e)
{
    if (e->type() == QEvent::Polish && !opened_) {
        opened_ = true;
        // These replace the design's; the host's OpenMe may set its own.
        ForeColor = QColor(0, 0, 0);
        topOffset = 0;
        Down = false;
        emit OpenMe(this);
    }
    return QWidget::event(e);
}

void MSButton::SetCaption(const QString& text)
{
    Caption = text;
    reDraw(false);
}

void MSButton::Clicked()
{
    emit Changed(this);
}

void MSButton::reDraw(bool erase)
{
    if (erase)
        repaint();
    else
        update();
}

void MSButton::PaintMe(QPainter& g)
{
    const int w = width();
    const int h = height();
    const QFont font = ControlSupport::SystemFont(11);
    const long long cx = ControlSupport::Trunc((w - ControlSupport::TextWidth(font, Caption)) / 2.0);
    QImage left;
    QImage right;
    if (Style == 16) {
        left = msButtSlvL();
        right = msButtSlvR();
    } else if (Style == 18) {
        left = msButtSlvL18();
        right = msButtSlvR18();
    } else {
        return;
    }
    QImage face = Platform::Brightness(ControlSupport::NewPicture(w, h), 15);
    if (!face.isNull()) {
        face = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter f(&face);
        ControlSupport::DrawPicture(f, QPointF(0, 0), left);
        ControlSupport::DrawPicture(f, QPointF(w - 10, 0), right);
    }
    if (Down)
        face = Platform::Brightness(face, -30);
    ControlSupport::DrawPicture(g, QPointF(0, 0), face);
    g.setPen(ForeColor);
    g.setFont(font);
    if (!Caption.isEmpty())
        g.drawText(QPointF(double(cx), double(topOffset + FontSize)), Caption);
}

void MSButton::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    PaintMe(g);
}

void MSButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    pressed_ = true;
    Down = true;
    reDraw(false);
}

void MSButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void MSButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_)
        return;
    pressed_ = false;
    Down = false;
    reDraw(false);
    const double x = event->position().x();
    const double y = event->position().y();
    // The left edge is outside, the other three inside.
    if (x > 0 && x <= width() && y >= 0 && y <= height())
        Clicked();
}
