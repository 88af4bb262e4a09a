#pragma once
// The category view of the banks: one program list filled on demand with
// every bank program of one library category (a category button) or with
// the 128 programs of one bank (a bank button), a status line that says
// which and how many, and a picked row selected on the instrument.

#include <QWidget>
#include <array>

class Kel_But;
class List_Box_Class;
class QLabel;

class CatBankCont : public QWidget {
    Q_OBJECT
public:
    explicit CatBankCont(QWidget* parent = nullptr);

    static constexpr int WIDTH = 570;
    static constexpr int HEIGHT = 534;

    Kel_But* ButC(long long i) const { return i >= 0 && i < 32 ? butC_[size_t(i)] : nullptr; }
    Kel_But* ButB(long long i) const { return i >= 0 && i < 4 ? butB_[size_t(i)] : nullptr; }
    Kel_But* ButS(long long i) const { return i >= 0 && i < 3 ? butS_[size_t(i)] : nullptr; }
    QLabel* Stat = nullptr;
    List_Box_Class* PrCat = nullptr;

    // The list reaches down to 10 pixels above the bottom edge.
    void ResizeMe();
    // The buttons' actions.
    void ButC_Changed(long long category);
    void ButB_Changed(long long bank);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<Kel_But*, 32> butC_{};
    std::array<Kel_But*, 4> butB_{};
    std::array<Kel_But*, 3> butS_{};
};
