#include "library/CatBox_Class.h"

#include "controls/ProgramDrag.h"
#include "controls/DrawnText.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

CatBox_Class::CatBox_Class(long long index, QWidget* parent)
    : DrawnControl(parent)
    , index_(index)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    resize(206, 20);
}

void CatBox_Class::Event_Open()
{
    // The program lists' drags carry text.
    setAcceptDrops(true);
    resize(WIDTH, height());
    BackG = QImage(WIDTH, std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
}

void CatBox_Class::refreshMe()
{
    update();
}

void CatBox_Class::DrawLab()
{
    if (BackG.isNull())
        return;
    const long long current = getCurCat ? getCurCat() : 0;
    const int h = BackG.height();
    QPainter g(&BackG);
    const QRect name(0, 0, NAME_WIDTH, h);
    const bool isCurrent = current == index_;
    g.fillRect(name, QColor::fromRgb(isCurrent ? CURRENT : PLAIN));
    g.setPen(QColor::fromRgb(isCurrent ? CURRENT_FRAME : PLAIN_FRAME));
    g.drawRect(name.adjusted(0, 0, -1, -1));
    g.fillRect(QRect(NAME_WIDTH, 0, WIDTH - NAME_WIDTH, h),
               QColor::fromRgb(getBackColor ? getBackColor() : 0xFF000000));

    const QFont font = DrawnText::System(12, false, BackG);
    g.setFont(font);
    g.setPen(QColor::fromRgb(textcolor));
    // The caption may run past the name area, as the owner's names are short.
    g.drawText(QPointF(6, 14), GetCaption ? GetCaption() : QString());
    const QString count = getNumOfItems ? getNumOfItems() : QString();
    g.setPen(QColor::fromRgb(TEXT));
    const int offset = int((WIDTH - NAME_WIDTH - DrawnText::Width(count, font, BackG)) / 2);
    g.drawText(QPointF(NAME_WIDTH + offset, 14), count);
}

void CatBox_Class::paintEvent(QPaintEvent*)
{
    DrawLab();
    QPainter p(this);
    p.drawImage(0, 0, BackG);
}

void CatBox_Class::setTextColor(QRgb colour)
{
    textcolor = colour;
    // Only the name changes its look.
    update(QRect(0, 0, NAME_WIDTH, height()));
}

void CatBox_Class::enterEvent(QEnterEvent*)
{
    emit MouseEnterCnt(this);
    setTextColor(TEXT_HOVER);
}

void CatBox_Class::leaveEvent(QEvent*)
{
    setTextColor(TEXT);
    emit Notify(this, QString());
}

void CatBox_Class::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const int x = int(event->position().x());
    const int y = int(event->position().y());
    if (event->button() == Qt::RightButton) {
        if (x < NAME_WIDTH)
            emit PopUp_Name(this, x, y);
        emit PopUp_Num(this, x, y);
    } else if (event->button() == Qt::LeftButton) {
        if (x < NAME_WIDTH)
            emit MouseDown_Name(this);
        emit MouseDown_NUM(this);
    }
}

void CatBox_Class::dragEnterEvent(QDragEnterEvent* event)
{
    emit Notify(this, QStringLiteral("Drag to "));
    // Every drag is taken in, so that its leave comes and puts the name back
    // alone; text that is not one of our program drags is refused as it moves
    // and where it is let go.
    event->acceptProposedAction();
}

void CatBox_Class::dragMoveEvent(QDragMoveEvent* event)
{
    if (ProgramDrag::OurText(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CatBox_Class::dragLeaveEvent(QDragLeaveEvent*)
{
    emit Notify(this, QString());
}

void CatBox_Class::dropEvent(QDropEvent* event)
{
    // A drop ends the drag over the box as a leave would, though no leave follows it.
    emit Notify(this, QString());
    const std::optional<QString> text = ProgramDrag::OurText(event->mimeData());
    if (!text) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit DropObject(this, *text);
}
