#pragma once
// The phantom banks panel: the collection's banks or the factory banks above
// the programs of the bank chosen, with the buttons that switch between the
// two and send the selected program to the editor, and a status line that
// shows what the program list reports for one second.
//
// The collection keeps the data and the mode (PhantomClass::ACTIVE); the panel
// hands it its lists and forwards their events. It works on its own or inside
// the bank manager, which places it and calls ResizeMe after every size change.

#include <QWidget>

#include <functional>

class Kel_But;
class PhantomBankListClass;
class PhantomProgListClass;
class QLabel;
class QTimer;

class Phantom_control : public QWidget {
    Q_OBJECT
public:
    explicit Phantom_control(QWidget* parent = nullptr);
    ~Phantom_control() override;

    static constexpr int DESIGN_WIDTH = 392;
    static constexpr int DESIGN_HEIGHT = 462;

    // Binds the lists to the collection, fills them and shows the phantom
    // banks. Runs once, at the first show, unless called before.
    void Open();
    // Phantom banks (true) or factory banks (false); choosing the mode
    // already shown shows it afresh.
    void SwitchPhan(bool phantom);
    // Lays the lists out for the panel's height.
    void ResizeMe();

    // The host window's screen position, for the program pop-up; without an
    // answer the panel's own.
    std::function<long long()> getParentLeft;
    std::function<long long()> getParentTop;

    QTimer* TimerStat = nullptr;
    PhantomProgListClass* Combo_Prog = nullptr;
    PhantomBankListClass* Combo_Bank = nullptr;
    QLabel* Stat = nullptr;
    PhantomBankListClass* FacList = nullptr;
    Kel_But* ButPhantomBanks = nullptr;
    Kel_But* But_Factory = nullptr;
    Kel_But* But_Edit = nullptr;
    QLabel* LabelB = nullptr;
    QLabel* LabelP = nullptr;

    // The status line shows the text for one second after the latest one.
    void ShowStatus(const QString& text);
    void TimerStat_Action();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The collection fills and reads the panel's lists again.
    void bind();
    bool opened_ = false;
};
