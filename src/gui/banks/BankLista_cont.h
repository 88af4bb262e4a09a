#pragma once
// The bank view's lists side by side, one 128-row list per bank in use with
// its caption "Bank A" above it. A picked row selects the program on the
// instrument; a right click opens the bank program menu, a click in a row's
// lower right corner the category pop-up; rows are dragged between slots and
// programs from the other lists dropped into a bank.

#include <QWidget>
#include <array>

class List_Box_Class;

class BankLista_cont : public QWidget {
    Q_OBJECT
public:
    explicit BankLista_cont(QWidget* parent = nullptr);

    // The list of bank i (0-3); none outside that range.
    List_Box_Class* pGrid(long long i) const;
    // Repaints the lists of the banks in use.
    void Refresh_ALL();
    // Repaints the lists of the banks in use whose rows changed.
    void Refresh_Changed();
    // Every list in use as high as the container less its top and 4.
    void ResizeMe();

    // The places of the lists.
    static constexpr int LIST_TOP = 20;
    static constexpr int LIST_WIDTH = 230;
    static int ListLeft(long long bank) { return 6 + 240 * int(bank); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<List_Box_Class*, 4> lists_{};
};
