#include "banks/BankLista_cont.h"

#include "banks/List_Box_Class.h"

#include <QHBoxLayout>

BankLista_cont::BankLista_cont(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    for (int i = 0; i < int(lists_.size()); ++i) {
        lists_[i] = new List_Box_Class(i, this);
        layout->addWidget(lists_[i]);
    }
}

List_Box_Class* BankLista_cont::pGrid(long long i) const
{
    if (i < 0 || i >= static_cast<long long>(lists_.size()))
        return nullptr;
    return lists_[i];
}
