#pragma once
// The bank view of the bank manager: the bank lists side by side and the
// category view, one of them at the left edge and the other right of it, as
// far as the width reaches, both as high as the view allows.

#include <QWidget>

class BankLista_cont;
class CatBankCont;

class PRBK_cont : public QWidget {
    Q_OBJECT
public:
    explicit PRBK_cont(QWidget* parent = nullptr);

    BankLista_cont* BankHolder = nullptr;
    CatBankCont* CatBank = nullptr;

    // The bank lists at the left edge, the category view right of them.
    void show_BANKLIST();
    // The category view at the left edge, the bank lists right of it.
    void show_CATLIST();
    // Both children from top 2 down to 4 pixels above the bottom edge.
    void ResizeMe();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
