/*
 * Paints one of two wood pictures, stretched by the same factor that ScaleMe uses to size the
 * widget.
 */
#include "controls/WoodClass.h"

#include "controls/ControlSupport.h"
#include "core/app/BundleItems.h"

#include <QPainter>

WoodClass::WoodClass(QWidget* parent)
    : DrawnControl(parent)
{
    resize(WOOD_WIDTH, WOOD_HEIGHT);
}

void WoodClass::Event_Open()
{
    ScaleW = 1.0f;
}

void WoodClass::ScaleMe(float factor)
{
    ScaleW = factor;
    // Fractions are dropped: a factor of 1.5 turns 49.5 by 1030.5 into a widget of 49 by 1030
    // pixels, while paintEvent keeps the fractions.
    resize(int(ControlSupport::Trunc(WOOD_WIDTH * double(factor))),
           int(ControlSupport::Trunc(WOOD_HEIGHT * double(factor))));
}

void WoodClass::paintEvent(QPaintEvent*)
{
    if (isHidden())
        return;
    const QImage wood = woodType == 0 ? Zuvov_x4_Wood_L() : Zuvov_x4_Wood_R();
    if (wood.isNull())
        return;
    QPainter g(this);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    const double f = double(ScaleW);
    g.drawImage(QRectF(0, 0, WOOD_WIDTH * f, WOOD_HEIGHT * f), wood, QRectF(0, 0, WOOD_WIDTH, WOOD_HEIGHT));
}
