#pragma once
// The container of the per-bank program lists of the bank view.

#include <QWidget>
#include <array>

class List_Box_Class;

class BankLista_cont : public QWidget {
    Q_OBJECT
public:
    explicit BankLista_cont(QWidget* parent = nullptr);

    // The list of bank i (0-3); none outside that range.
    List_Box_Class* pGrid(long long i) const;

private:
    std::array<List_Box_Class*, 4> lists_{};
};
