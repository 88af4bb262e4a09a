#pragma once
// The bank view of the bank manager.

#include <QWidget>

class BankLista_cont;

class PRBK_cont : public QWidget {
    Q_OBJECT
public:
    explicit PRBK_cont(QWidget* parent = nullptr);

    BankLista_cont* BankHolder = nullptr;
};
