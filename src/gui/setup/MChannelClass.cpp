/*
 * Draws the channel box and turns a press into a menu choice. The number travels as a menu tag,
 * goes out through Changed and comes back as text through SetChannel; no number is stored.
 */
#include "setup/MChannelClass.h"

#include "controls/ControlSupport.h"
#include "platform/PopupMenus.h"

#include <QMouseEvent>
#include <QPainter>

MChannelClass::MChannelClass(QWidget* parent)
    : DrawnControl(parent)
{
}

void MChannelClass::Event_Open()
{
    emit OpenMe(this);
    resize(OPEN_WIDTH, OPEN_HEIGHT);
}

void MChannelClass::SetChannel(long long channel)
{
    Cap = channel == 0 ? QStringLiteral("All Channels") : QStringLiteral("Channel ") + QString::number(channel);
    reDraw(false);
}

void MChannelClass::DrawArrDown(QPainter& g, long long x, long long y)
{
    // Each row is two pixels shorter than the one above: from x = 96 the first runs from 96 to
    // 104, the fifth is the single point 100.
    for (int i = 0; i < 5; ++i)
        g.drawLine(QPoint(int(x) + i, int(y) + i), QPoint(int(x) + 8 - i, int(y) + i));
}

void MChannelClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const int w = width();
    const int h = height();
    g.fillRect(QRect(0, 0, w, h), QColor(0, 0, 0));
    g.setPen(QColor(0xB6, 0xB6, 0xB6));
    g.drawRect(QRect(0, 0, w - 1, h - 1));
    g.setPen(QColor(0xFF, 0xFF, 0xFF));
    g.setFont(ControlSupport::SystemFont(12));
    g.drawText(QPointF(5, 14), Cap);
    g.setPen(QColor(0xC0, 0xC0, 0xC0));
    DrawArrDown(g, 96, 7);
}

void MChannelClass::PopChan(const QPoint& screenPosition)
{
    PopupMenus::Menu menu;
    menu.addItem(QStringLiteral("All Channels"), 100);
    for (int channel = 1; channel <= 16; ++channel)
        menu.addItem(QStringLiteral("Channel ") + QString::number(channel), 100 + channel);
    const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, screenPosition);
    if (!chosen)
        return;
    // Tags are the channel plus 100, so 100 gives 0 for all channels and 116 gives 16.
    const long long n = chosen->tag - 100;
    if (n < 0 || n > 16)
        return;
    // Listeners run before the text changes, so during Changed Cap still holds the previous
    // choice.
    emit Changed(n);
    SetChannel(n);
}

void MChannelClass::mousePressEvent(QMouseEvent* event)
{
    if (!ControlSupport::LeftOrContextual(*event))
        return;
    PopChan(event->globalPosition().toPoint());
}
