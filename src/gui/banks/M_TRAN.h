#pragma once
// The bank transmission window: shows the transmission that BankTransmission
// runs (caption, status line, progress, pause) and forwards its Start button
// and pause slider to it.

#include <QWidget>

class BankTransmissionView;

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

class M_TRAN : public QWidget {
    Q_OBJECT
public:
    // The window of the current transmission, created on first reference;
    // closing discards it, so the next transmission starts afresh.
    static M_TRAN& instance();
    static bool exists();
    // BankTransmission's view on this window; GuiViews::InstallAll installs it.
    static BankTransmissionView& View();

    QLabel* SendCap = nullptr;
    QProgressBar* PBar = nullptr;
    QLabel* Stat = nullptr;
    QSlider* DelTime = nullptr;
    QLabel* DelTimeCap = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* StartCom = nullptr;

    // Shows the window prepared for a bank, or for all banks when code is
    // above the highest bank; nothing is sent before Start.
    void ShowMe(long long code);
    void StartCom_Click();
    void DelTime_ValueChanged(int value);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    M_TRAN();
    ~M_TRAN() override;
};
