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
    // Bank memory changed: the list shows the chosen category's or bank's
    // programs as bank memory holds them now, with the count in the status
    // line, once for however many changes one pass of the event loop brings.
    // The picked program stays picked while the list still holds it.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showCategory(long long category);
    void showBank(long long bank);
    void refreshNow();

    std::array<Kel_But*, 32> butC_{};
    std::array<Kel_But*, 4> butB_{};
    std::array<Kel_But*, 3> butS_{};
    // What the list shows: nothing before the first button press, else the
    // category or the bank last chosen.
    enum class Shows { Nothing, Category, Bank };
    Shows shows_ = Shows::Nothing;
    long long shown_ = 0;
    bool refreshPending_ = false;
};
