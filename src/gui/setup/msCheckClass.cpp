/*
 * Draws one of two LED pictures for mValue and flips the value on an accepted press, going through
 * SetValue for the repaint.
 */
#include "setup/msCheckClass.h"

#include "controls/ControlSupport.h"
#include "core/app/BundleItems.h"

#include <QMouseEvent>
#include <QPainter>

msCheckClass::msCheckClass(QWidget* parent)
    : DrawnControl(parent)
{
}

void msCheckClass::Event_Open()
{
    resize(OPEN_SIZE, OPEN_SIZE);
}

void msCheckClass::SetValue(bool value)
{
    mValue = value;
    reDraw(false);
}

void msCheckClass::paintEvent(QPaintEvent*)
{
    const QImage led = mValue ? msLED_Ch1() : msLED_Ch0();
    if (led.isNull())
        return;
    // Both states are placed by the lit picture's size; a half pixel stays.
    const QImage lit = msLED_Ch1();
    // A 15-pixel picture in a 20-pixel control starts at 2.5.
    const QSize size = lit.isNull() ? led.size() : lit.size();
    QPainter g(this);
    g.drawImage(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), led);
}

void msCheckClass::mousePressEvent(QMouseEvent* event)
{
    if (!ControlSupport::LeftOrContextual(*event))
        return;
    // Flipped before the signal, so a Clicked handler already reads the new value.
    SetValue(!mValue);
    emit Clicked();
}
