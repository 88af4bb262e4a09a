#include "controls/ButtonClass.h"

#include "app/BundleItems.h"

#include <QMouseEvent>
#include <QPainter>

ButtonClass::ButtonClass(QWidget* parent)
    : QWidget(parent)
{
}

void ButtonClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const QImage face = down_ ? bbbutdn() : bbbut();
    if (face.isNull()) {
        const QColor base(RC & 0xFF, GC & 0xFF, BC & 0xFF);
        g.fillRect(rect(), down_ ? base.darker(130) : base);
        g.setPen(base.lighter(140));
        g.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        g.drawImage(rect(), face);
    }
    QFont font = this->font();
    font.setPixelSize(FontSize > 0 ? FontSize : 12);
    font.setBold(Bold);
    g.setFont(font);
    g.setPen(TextColor);
    const int flags = (NotCentered ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
    g.drawText(rect().adjusted(NotCentered ? 4 : 0, 0, 0, 0), flags, Caption);
}

void ButtonClass::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    down_ = true;
    update();
}

void ButtonClass::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_)
        return;
    const bool inside = rect().contains(event->position().toPoint());
    if (inside != down_) {
        down_ = inside;
        update();
    }
}

void ButtonClass::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    const bool inside = rect().contains(event->position().toPoint());
    down_ = false;
    update();
    if (inside)
        emit Click(this);
}
