/*
 * Draws a two-state lamp with a caption and flips it on a click. The mouse handlers and the hosts
 * change only the state and ask for a repaint; each paint event then redraws the whole picture
 * from that state and copies it to the screen. SetMe stores the unscaled geometry that ScaleMe
 * multiplies, so it has to run before the first zoom.
 */
#include "controls/KelLed.h"

#include "controls/DrawnText.h"
#include "core/app/BundleItems.h"
#include "core/app/Declaration_Module.h"
#include "core/base/FittedText.h"
#include "core/editor/EditorCommand.h"
#include "core/params/ModuleNew.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

KelLed::KelLed(QWidget* parent)
    : QWidget(parent)
{
    // The open event.
    ScaleWN = 1.0f;
    BackColor = QColor(Declaration_Module::PanelColor).rgb() & 0xFFFFFF;
    BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
}

void KelLed::SetMe(const QString& caption, long long commandFlag, long long left, long long top,
                   long long width, long long height, long long cntType, long long ledType)
{
    if (ledType == 0) {
        LedRdImageON = IledR11();
        LedRdImageOFF = IledR01();
        LedRdImageDN = IledR21();
    } else if (ledType == 1) {
        LedRdImageON = IledY11();
        LedRdImageOFF = IledY01();
        LedRdImageDN = IledY21();
    }
    xValue = 0;
    setGeometry(int(left), int(top - 16), int(width), int(height));
    Caption = caption;
    CntType = cntType;
    LEDType = ledType;
    mLeft = left;
    // The top is kept after the 16 pixel shift, so ScaleMe must not shift again: a top of 100 is
    // kept as 84, and a factor of 1.5 places the LED at 126.
    mTop = y();
    mWidth = width;
    mHeight = height;
    CommandFlag = commandFlag;
}

void KelLed::ScaleMe(float factor)
{
    // The factor applies to the stored geometry, not the present one, so repeated zooms don't add
    // up and their rounding doesn't drift. Fractions are cut: a width of 15 at 1.5 gives 22.
    ScaleWN = factor;
    const double f = factor;
    setGeometry(int(static_cast<long long>(double(mLeft) * f)), int(static_cast<long long>(double(mTop) * f)),
                int(static_cast<long long>(double(mWidth) * f)), int(static_cast<long long>(double(mHeight) * f)));
}

void KelLed::reDraw(bool)
{
    update();
}

void KelLed::PaintBUFF()
{
    const int w = width();
    // The picture follows the control's size, so a zoomed LED is not cut.
    if (BUFF.size() != size())
        BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    // A control without area has a null picture, which a painter can't draw on.
    if (BUFF.isNull())
        return;
    const double s = ScaleWN;
    BUFF.fill(QColor::fromRgb(BackColor));
    QPainter g(&BUFF);
    g.setFont(DrawnText::System(11.0 * s, false, BUFF));
    g.setPen(QColor::fromRgb(0xFFFFFF));
    double ledX = 0;
    if (CntType == 0) {
        FittedText::DrawLeft(g, 30.0 * s, 12.0 * s, Caption, double(w) - 30.0 * s - 1.0);
    } else if (CntType == 1) {
        // 5.6 pixels a byte is the caption's width estimate.
        const double n = double(Caption.toUtf8().size());
        const double x = (double(w) - 5.6 * n) / 2.0 * s;
        FittedText::DrawLeft(g, x, 28.0 * s, Caption, double(w) - std::max(x, 0.0) - 1.0);
        ledX = (double(w) - 20.0) / 2.0 * s;
    } else {
        return;
    }
    // A held button wins over the value. A value other than 0 or 1 finds no picture, so only
    // ground and caption appear.
    const QImage* led = nullptr;
    if (Down)
        led = &LedRdImageDN;
    else if (xValue == 1)
        led = &LedRdImageON;
    else if (xValue == 0)
        led = &LedRdImageOFF;
    if (!led)
        return;
    const QRectF target(ledX, 3.0 * s, 20.0 * s, 11.0 * s);
    if (led->isNull()) {
        // No picture: a plain lamp in its state's colour.
        const QRgb lit = LEDType == 0 ? 0xFF3024 : 0xFFCC22;
        g.setPen(Qt::NoPen);
        g.setBrush(QColor::fromRgb(Down ? 0x806020 : xValue == 1 ? lit : 0x3A3A3A));
        g.drawEllipse(target.adjusted(1, 0.5, -1, -0.5));
        return;
    }
    g.setRenderHint(QPainter::SmoothPixmapTransform, s != 1.0);
    g.drawImage(target, *led, QRectF(0, 0, 20, 11));
}

void KelLed::paintEvent(QPaintEvent*)
{
    PaintBUFF();
    QPainter p(this);
    p.drawImage(QPoint(0, 0), BUFF);
}

void KelLed::mousePressEvent(QMouseEvent* event)
{
    if (!press_.press(*event))
        return;
    Down = true;
    reDraw(false);
}

void KelLed::mouseReleaseEvent(QMouseEvent* event)
{
    if (!press_.release(*event))
        return;
    Down = false;
    const QPoint pos = event->position().toPoint();
    // The comparisons are strict, so column 0 and row 0 count as outside: at width 40, x from 1 to
    // 39 toggles. A release elsewhere only ends the pressed look.
    if (0 < pos.x() && pos.x() < width() && 0 < pos.y() && pos.y() < height()) {
        // Any nonzero value turns to 0. The new value is stored before it is sent, so the command
        // carries the state after the click.
        xValue = xValue == 0 ? 1 : 0;
        ModuleNew::SendCommandMessage(Index, CommandFlag, 0, xValue);
    }
    reDraw(false);
}
