#include "editor/PanelLabel.h"

#include "core/base/FittedText.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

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

void PanelLabel::paintEvent(QPaintEvent* event)
{
    if (text().isEmpty() || width() <= 0 || height() <= 0)
        return;
    const QFont font = FittedText::System(size_, bold_, *this);
    // One line from the top-left corner, as a plain label lays it out.
    const double ascent = QFontMetricsF(font, this).ascent();
    // A repaint that a neighbour's brings about, away from the text's ink
    // (narrowed or not, the text keeps its rows and stays within its ink's
    // left and the label's width), leaves the text as it is.
    const QRectF ink = FittedText::Ink(text(), font, *this).translated(0, ascent);
    const QRectF reach(std::min(ink.left(), 0.0), ink.top(), double(width()) - std::min(ink.left(), 0.0), ink.height());
    if (!event->region().intersects(reach.toAlignedRect().adjusted(-2, -2, 2, 2)))
        return;
    QPainter p(this);
    p.setFont(font);
    p.setPen(QColor::fromRgb(colour_));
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
