#include "controls/KelLabel.h"

#include <QPainter>

KelLabel::KelLabel(QWidget* parent) : QWidget(parent)
{
}

void KelLabel::setCaption(const QString& text)
{
    if (text == caption_)
        return;
    caption_ = text;
    update();
}

void KelLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect().adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, caption_);
}
