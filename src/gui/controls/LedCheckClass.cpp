/*
 * Paints one of two LED pictures by Value. An accepted press flips Value and asks for a repaint
 * before Clicked goes out, so the host's handler reads the new state.
 */
#include "controls/LedCheckClass.h"

#include "controls/ControlSupport.h"
#include "core/app/BundleItems.h"

#include <QMouseEvent>
#include <QPainter>

LedCheckClass::LedCheckClass(QWidget* parent)
    : DrawnControl(parent)
{
}

void LedCheckClass::SetValue(bool value)
{
    Value = value;
    reDraw(false);
}

void LedCheckClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    ControlSupport::DrawPicture(g, QPointF(0, 0), Value ? LED_Ch1() : LED_Ch0());
}

void LedCheckClass::mousePressEvent(QMouseEvent* event)
{
    if (!ControlSupport::LeftOrContextual(*event))
        return;
    SetValue(!Value);
    emit Clicked(this);
}
