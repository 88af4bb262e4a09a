#include "controls/Kel_But.h"

#include "controls/DrawnText.h"
#include "core/base/FittedText.h"
#include "core/app/BundleItems.h"
#include "platform/Brightness.h"
#include "platform/PopupMenus.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

Kel_But::Kel_But(QWidget* parent)
    : PushControl(parent, Buttons::Left, Opening::AtFirstShow)
{
    setFocusPolicy(Qt::NoFocus);
}

void Kel_But::Event_Open()
{
    if (!BeginOpen())
        return;
    Value = false;
    Down = false;
    emit OpenMe();
    BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    bghBold_ = false;
    PaintBUFF(false);
}

void Kel_But::SetMe(const QString& caption, long long commandFlag, long long style)
{
    Caption = caption;
    CommandFlag = commandFlag;
    Style = style;
    SetJustific(1, 11, 0, 1);
    BackColor = 0x352E43;
    BackColorDn = 0x202020;
    ForeColor = 0x000000;
    UpFrame = 0x2D8CBA;
    DnFrame = 0x000000;
}

void Kel_But::SetJustific(long long justification, long long fontSize, long long left, long long top)
{
    Justific = justification;
    FontSize = fontSize;
    leftOffset = left;
    topOffset = top;
}

void Kel_But::SetCaption(const QString& caption)
{
    Caption = caption;
    PaintBUFF(true);
}

void Kel_But::SetValue(bool value)
{
    if (value == Value)
        return;
    Value = value;
    PaintBUFF(true);
    reDraw(false);
}

void Kel_But::setBounds(long long left, long long top, long long width, long long height)
{
    setGeometry(int(left), int(top), int(width), int(height));
}

void Kel_But::Clicked()
{
    emit Changed();
}

void Kel_But::AddMenuItem(const QString& text, bool checked, bool)
{
    Menu_Item.append(text);
    Menu_Check.push_back(checked);
    ++MenuItemsCount;
}

void Kel_But::PopUp_Menu(long long x, long long y)
{
    PopupMenus::Menu menu;
    for (long long i = 1; i <= MenuItemsCount && i < Menu_Item.size(); ++i)
        menu.addItem(Menu_Item[i], i, Menu_Check[size_t(i)]);
    // The press's screen position less the press inside the button, one
    // button height down: the bottom-left corner.
    const QPoint pointer = mapToGlobal(QPoint(int(x), int(y)));
    const QPoint at(pointer.x() - int(x), pointer.y() + height() - int(y));
    if (const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, at))
        emit PopMenu(chosen->tag - 1);
}

void Kel_But::PaintBUFF(bool refresh)
{
    const int w = width();
    const int h = height();
    if (BUFF.isNull()) {
        BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        bghBold_ = false;
    }
    if (BUFF.isNull() || w <= 0 || h <= 0)
        return;
    long long x = 0;
    if (Justific != 0) {
        const QFont measured = DrawnText::System(double(FontSize), bghBold_, BUFF);
        x = static_cast<long long>(std::trunc((double(w) - DrawnText::Width(Caption, measured, BUFF)) / 2.0));
    }
    // The body: a blank picture brightened, the face's left part over it from
    // the left edge and its right end over the last ten columns.
    QImage blank(w, h, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::white);
    QImage body = Platform::Brightness(blank, 15);
    {
        QPainter p(&body);
        const QImage left = ButtSlvL18();
        const QImage right = ButtSlvR18();
        if (!left.isNull())
            p.drawImage(QPoint(0, 0), left);
        if (!right.isNull())
            p.drawImage(QPoint(w - 10, 0), right);
        if (left.isNull() || right.isNull()) {
            // No face pictures: a plain silver face with a border.
            p.fillRect(QRect(0, 0, w, h), QColor::fromRgb(0xC8CCD2));
            p.setPen(QColor::fromRgb(0x70757D));
            p.drawRect(QRect(0, 0, w - 1, h - 1));
        }
    }
    bool bold = false;
    QRgb captionColour = ForeColor;
    if (Down || Value) {
        body = Platform::Brightness(body, -30);
        if (Value) {
            captionColour = 0xFBFBFB;
            bold = !Down;
        }
    }
    bghBold_ = bold;
    QPainter g(&BUFF);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(QPoint(0, 0), body);
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    g.setFont(DrawnText::System(double(FontSize), bold, BUFF));
    g.setPen(QColor::fromRgb(captionColour));
    // A caption wider than the face is drawn narrower on the same centre (or
    // from the same left end), never cut at the button's edges.
    const double baseline = double(topOffset + FontSize);
    const double room = double(w) - 4.0;
    if (Justific != 0 && DrawnText::Width(Caption, g.font(), BUFF) > room)
        FittedText::DrawCentred(g, 0.0, double(w), baseline, Caption, room);
    else
        FittedText::DrawLeft(g, double(x), baseline, Caption, double(w) - double(x) - 2.0);
    g.end();
    if (refresh)
        reDraw(false);
}

void Kel_But::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    ControlSupport::DrawPicture(p, QPointF(0, 0), BUFF);
}

void Kel_But::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && MenuItemsCount > 0) {
        // A menu button: no pressed look, no release, no Changed.
        const QPoint pos = event->position().toPoint();
        emit MenuStatus();
        PopUp_Menu(pos.x(), pos.y());
        return;
    }
    PushControl::mousePressEvent(event);
}

void Kel_But::SetHeld(bool held)
{
    Down = held;
    PaintBUFF(false);
}

void Kel_But::Released(const QPointF& position)
{
    reDraw(false);
    const QPoint pos = position.toPoint();
    // The left column is outside, the right column and the rows at both ends inside.
    if (0 < pos.x() && pos.x() <= width() && 0 <= pos.y() && pos.y() <= height())
        Clicked();
}
