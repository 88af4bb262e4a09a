#include "banks/List_Box_Class.h"

#include "core/program/Declaration_Module.h"

#include <QPainter>

List_Box_Class::List_Box_Class(long long bank, QWidget* parent) : QWidget(parent), bank_(bank)
{
}

void List_Box_Class::setListindex(long long row)
{
    listIndex_ = row < 0 ? -1 : row;
    update();
}

void List_Box_Class::Refresh()
{
    rows_.clear();
    if (bank_ >= 0 && bank_ < Declaration_Module::BANK_SLOTS)
        for (const ProgramRef& program : Declaration_Module::ZUV_PROG[bank_])
            rows_ << (program ? QString::fromLatin1(program->trimName()) : QString());
    update();
}

void List_Box_Class::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int rowHeight = 14;
    for (int row = 0; row < rows_.size(); ++row) {
        const QRect r(0, row * rowHeight, width(), rowHeight);
        if (row == listIndex_)
            p.fillRect(r, palette().highlight());
        p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft, rows_[row]);
    }
}
