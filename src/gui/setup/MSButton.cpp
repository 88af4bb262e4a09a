/*
 * Paints a button face from two end pictures and a caption, and turns a mouse release inside it
 * into Changed. PaintMe reads the state that the other methods set: Caption, Style, Down and the
 * text offsets. Released asks for a repaint before it calls Clicked, so the redraw is requested
 * before a Changed handler runs.
 */
#include "setup/MSButton.h"

#include "controls/ControlSupport.h"
#include "core/app/BundleItems.h"
#include "platform/Brightness.h"

#include <QPainter>

MSButton::MSButton(QWidget* parent)
    : PushControl(parent)
{
}

void MSButton::Event_Open()
{
    // These replace the design's; the host's OpenMe may set its own.
    ForeColor = QColor(0, 0, 0);
    // Replaces the member's initial 2, so with FontSize 12 the caption's baseline lies at y = 12
    // unless OpenMe changes it.
    topOffset = 0;
    Down = false;
    emit OpenMe(this);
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
        // Leaves before the text too, so an unknown Style hides the caption as well.
        return;
    }
    QImage face = Platform::Brightness(ControlSupport::NewPicture(w, h), 15);
    if (!face.isNull()) {
        face = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter f(&face);
        ControlSupport::DrawPicture(f, QPointF(0, 0), left);
        ControlSupport::DrawPicture(f, QPointF(w - 10, 0), right);
    }
    // Darkened before the caption is drawn, so the text keeps its full ForeColor.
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

void MSButton::Released(const QPointF& position)
{
    reDraw(false);
    const double x = position.x();
    const double y = position.y();
    if (x > 0 && x <= width() && y >= 0 && y <= height())
        Clicked();
}
