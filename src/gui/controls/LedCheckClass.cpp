#include "controls/LedCheckClass.h"

#include "app/BundleItems.h"
#include "controls/ControlSupport.h"

#include <QMouseEvent>
#include <QPainter>

LedCheckClass::LedCheckClass(QWidget* parent)
    : QWidget(parent)
{
}

void LedCheckClass::SetValue(bool value)
{
    Value = value;
    reDraw(false);
}

void LedCheckClass::reDraw(bool erase)
{
    if (erase)
        repaint();
    else
        update();
}

void LedCheckClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    ControlSupport::DrawPicture(g, QPointF(0, 0), Value ? LED_Ch1() : LED_Ch0());
}

void LedCheckClass::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    SetValue(!Value);
    emit Clicked(this);
}

// A quick second press toggles again, like any press.
void LedCheckClass::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}
