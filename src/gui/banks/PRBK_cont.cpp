#include "banks/PRBK_cont.h"

#include "banks/BankLista_cont.h"

#include <QVBoxLayout>

PRBK_cont::PRBK_cont(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    BankHolder = new BankLista_cont(this);
    layout->addWidget(BankHolder);
}
