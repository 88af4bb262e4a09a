#include "editor/PanelLabel.h"

#include "core/base/FittedText.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

PanelLabel::PanelLabel(QWidget* parent)
    : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void PanelLabel::SetFace(double size, bool bold, QRgb colour)
{
    size_ = size;
    bold_ = bold;
    colour_ = colour;
    update();
}

void PanelLabel::paintEvent(QPaintEvent*)
{
    if (text().isEmpty() || width() <= 0 || height() <= 0)
        return;
    QPainter p(this);
    p.setFont(FittedText::System(size_, bold_, *this));
    p.setPen(QColor::fromRgb(colour_));
    // One line from the top-left corner, as a plain label lays it out.
    const double ascent = QFontMetricsF(p.font(), this).ascent();
    FittedText::DrawLeft(p, 0, ascent, text(), double(width()));
}

void PanelLabel::mousePressEvent(QMouseEvent* event)
{
    // A contextual click belongs to the panel under the label.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = true;
    emit Pressed();
}

void PanelLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    // Where the pointer is let go does not matter.
    emit Released();
}
