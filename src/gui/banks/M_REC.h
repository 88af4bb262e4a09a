#pragma once
// The bank reception window: asks the instrument for one program after the
// other and watches for missing answers.

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QTimer;

namespace Declaration_Module {
// Pause before each paced request, in tens of milliseconds (1 to 100); kept for the run.
extern long long TimeIntRP;
} // namespace Declaration_Module

class M_REC : public QWidget {
    Q_OBJECT
public:
    // The one window, created on first reference.
    static M_REC& instance();

    QLabel* SType = nullptr;
    QProgressBar* PBar = nullptr;
    QLabel* Stat = nullptr;
    QSlider* HScroll1 = nullptr;
    QLabel* SSPanel1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* StartCom = nullptr;
    QTimer* Timer1 = nullptr;   // pacing, single shot
    QTimer* TimerREC = nullptr; // 1200 ms watchdog, single shot

    // The pending request.
    long long FireReq = 0;
    long long FireHH = 0;
    long long FireLL = 0;

    // Stores the next request and sends it after the pause.
    void Fire_Req(long long type, long long bank, long long program);

    void Event_Activate();
    void StartCom_Action();
    void HScroll1_ValueChanged(int value);
    void Timer1_Action();
    void TimerREC_Action();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    M_REC();
    bool receiving() const;
};
