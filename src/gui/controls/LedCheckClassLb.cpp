/*
 * Draws an LED with an optional caption and flips Value on an accepted press, before Clicked goes
 * out, so the handler already reads the new state.
 */
#include "controls/LedCheckClassLb.h"

#include "controls/ControlSupport.h"
#include "core/app/BundleItems.h"
#include "platform/DarkMode.h"

#include <QMouseEvent>
#include <QPainter>

LedCheckClassLb::LedCheckClassLb(QWidget* parent)
    : DrawnControl(parent)
{
}

void LedCheckClassLb::Event_Open()
{
    emit OpenMe(this);
}

void LedCheckClassLb::SetValue(bool value)
{
    Value = value;
    reDraw(false);
}

void LedCheckClassLb::PaintMe(QPainter& g)
{
    if (!Platform::IsDarkMode())
        g.fillRect(QRect(0, 0, width(), height()), QColor::fromRgb(GROUND));
    const QImage led = Value ? LED_Ch1() : LED_Ch0();
    if (Caption.isEmpty()) {
        ControlSupport::DrawPicture(g, QPointF(0, 0), led);
        return;
    }
    // Centres a 12-pixel band: a height of 20 gives top 4, and with tSize 11 the baseline lies at
    // 15. A height of 10 gives -1, so the LED starts just above the control.
    const int top = (height() - 12) / 2; // truncated toward zero
    ControlSupport::DrawPicture(g, QPointF(0, top), led);
    g.setPen(fcolor);
    g.setFont(ControlSupport::SystemFont(int(tSize)));
    g.drawText(QPointF(24, double(top + tSize)), Caption);
}

void LedCheckClassLb::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    PaintMe(g);
}

void LedCheckClassLb::mousePressEvent(QMouseEvent* event)
{
    if (!ControlSupport::LeftOrContextual(*event))
        return;
    SetValue(!Value);
    emit Clicked(this);
}
