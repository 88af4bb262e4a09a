/*
 * Draws a captioned push button in one of two faces and raises Click on a release over it. Both
 * faces go through one routine, which paints the picture or a plain colour and then the caption.
 */
#include "controls/ButtonClass.h"

#include "controls/ControlSupport.h"
#include "core/app/BundleItems.h"

#include <QPainter>

namespace {
// The faces drawn where the button pictures are missing.
constexpr QRgb FALLBACK_UP = 0xFF3C4556;
constexpr QRgb FALLBACK_DOWN = 0xFF2A303C;
} // namespace

ButtonClass::ButtonClass(QWidget* parent)
    : PushControl(parent)
{
}

void ButtonClass::setCaption(const QString& text)
{
    mCaption = text;
    reDraw(false);
}

void ButtonClass::SetValue(bool value)
{
    mValue = value;
    reDraw(false);
}

void ButtonClass::face(QPainter& g, const QImage& picture, QRgb colour, double charWidth, double baseline,
                       bool down)
{
    if (picture.isNull())
        g.fillRect(QRect(0, 0, width(), height()), QColor::fromRgb(down ? FALLBACK_DOWN : FALLBACK_UP));
    else
        g.drawImage(QPoint(0, 0), picture);
    g.setPen(QColor::fromRgb(colour));
    g.setFont(ControlSupport::SystemFont(10));
    // Centred by the caption's length in bytes, not by its drawn width.
    const double n = double(mCaption.toUtf8().size());
    // At a width of 60, "OK" starts at (60 - 6 * 2) / 2 = 24. A letter that takes two bytes in
    // UTF-8 counts twice and shifts the text left.
    const long long x = ControlSupport::Trunc((width() - charWidth * n) / 2.0);
    if (!mCaption.isEmpty())
        g.drawText(QPointF(double(x), baseline), mCaption);
}

void ButtonClass::PicUp(QPainter& g)
{
    face(g, bbbut(), CAPTION_UP, 6.0, 13.0, false);
}

void ButtonClass::PicDn(QPainter& g)
{
    face(g, bbbutdn(), CAPTION_DOWN, 5.5, 12.0, true);
}

void ButtonClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // Either flag is enough, so a button latched by its host stays down after the mouse button is
    // released.
    if (mValue || dValue)
        PicDn(g);
    else
        PicUp(g);
}

void ButtonClass::Released(const QPointF& position)
{
    reDraw(false);
    const double x = position.x();
    const double y = position.y();
    if (x >= 0 && x <= width() && y >= 0 && y <= height())
        emit Click(this);
}
