#pragma once
// The bank reception window: shows the reception that BankReception runs
// (heading, status line, progress, pause) and forwards its Start button and
// pause slider to it.

#include <QWidget>

class BankReceptionView;

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

class M_REC : public QWidget {
    Q_OBJECT
public:
    // The one window, created on first reference.
    static M_REC& instance();
    // BankReception's view on this window; GuiViews::InstallAll installs it.
    static BankReceptionView& View();

    QLabel* SType = nullptr;
    QProgressBar* PBar = nullptr;
    QLabel* Stat = nullptr;
    QSlider* HScroll1 = nullptr;
    QLabel* SSPanel1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* StartCom = nullptr;

    // The heading, progress bar and status line as designed, before any
    // reception: what the window shows when it opens for a new one.
    void ShowDesigned();

    void Event_Activate();
    void StartCom_Action();
    void HScroll1_ValueChanged(int value);
    // The status line reads again what it read before Start, when it still
    // reads the latest start's request (nothing came in since); false when
    // it does not.
    bool ShowBeforeStart();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // The window gone (a test program closes every window between its
    // tests): the next reference makes a new one, placed as the first was.
    ~M_REC() override;

private:
    M_REC();
    // Counts the presses of Start: only the latest one's request is watched.
    unsigned long long starts_ = 0;
    // The status line before the latest start, and the request it showed.
    QString before_;
    QString requesting_;
};
