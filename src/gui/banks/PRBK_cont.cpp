/*
 * Places two child panels side by side and fits their heights to the widget. The show_ methods
 * choose which panel is on the left; ResizeMe keeps each panel's x and width, so a resize
 * preserves the order last chosen.
 */
#include "banks/PRBK_cont.h"

#include "banks/BankLista_cont.h"
#include "banks/CatBankCont.h"

#include <QPainter>

PRBK_cont::PRBK_cont(QWidget* parent) : QWidget(parent)
{
    resize(535, 476);
    BankHolder = new BankLista_cont(this);
    BankHolder->move(0, 2);
    CatBank = new CatBankCont(this);
    CatBank->move(0, 200);
    CatBank->hide();
    // The children have their widths now.
    show_BANKLIST();
    ResizeMe();
}

void PRBK_cont::show_BANKLIST()
{
    BankHolder->move(0, 2);
    // The left panel is moved first, since this x comes from its position and width.
    CatBank->move(BankHolder->x() + BankHolder->width(), 2);
    BankHolder->show();
    CatBank->show();
}

void PRBK_cont::show_CATLIST()
{
    CatBank->move(0, 2);
    BankHolder->move(CatBank->x() + CatBank->width(), 2);
    CatBank->show();
    BankHolder->show();
}

void PRBK_cont::ResizeMe()
{
    // A height of 476 gives 470, so the panels span 2 to 472; below 6 the result stays 0 instead
    // of going negative.
    const int height = std::max(0, this->height() - 6);
    BankHolder->setGeometry(BankHolder->x(), 2, BankHolder->width(), height);
    CatBank->resize(CatBank->width(), height);
    // A hidden child hears of its new size only when it shows.
    BankHolder->ResizeMe();
    CatBank->ResizeMe();
}

void PRBK_cont::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(0x282828));
}

void PRBK_cont::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeMe();
}
