#pragma once
// The bank transmission window: sends one bank, or all banks, of bank memory
// to the instrument, one program dump per timer tick.

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QTimer;

class M_TRAN : public QWidget {
    Q_OBJECT
public:
    // The window of the current transmission, created on first reference;
    // closing discards it, so the next transmission starts afresh.
    static M_TRAN& instance();
    static bool exists();

    QLabel* SendCap = nullptr;
    QProgressBar* PBar = nullptr;
    QLabel* Stat = nullptr;
    QSlider* DelTime = nullptr;
    QLabel* DelTimeCap = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* StartCom = nullptr;
    QTimer* TimerSend = nullptr;

    long long BANKtoSEND = 0; // BankCount + 1 for all banks, 0 for one
    long long count_BNK = 0;  // bank being sent
    long long count_PRG = 0;  // next program of that bank; 128 = done

    // Shows the window prepared for a bank, or for all banks when code is
    // above the highest bank; nothing is sent before Start.
    void ShowMe(long long code);
    void StartCom_Click();
    void DelTime_ValueChanged(int value);
    void TimerSend_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    M_TRAN();
    ~M_TRAN() override;
    void sendCurrent();
};
