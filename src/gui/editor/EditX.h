#pragma once
// The sound editor window: status line, on-line lamp and the timers that
// watch the instrument's answers.

#include <QWidget>

class EditACon;
class KelLabel;
class OnLineClass;
class QTimer;
class SeqAE;

class EditX : public QWidget {
    Q_OBJECT
public:
    // The one editor window, created on first reference.
    static EditX& instance();

    // The program panel and the sequencer panel; the window shows one of them.
    EditACon* EA = nullptr;
    SeqAE* SQ = nullptr;
    // The window's scale factor: 1.0 at a width of 1150.
    float ScaleWN = 1.0f;
    // The panel shown: 0 the program panel, 1 the sequencer panel.
    long long Panel_Mode = 0;
    // Shows the other panel (EditXCommands.cpp).
    void SwitchPanels();

    KelLabel* StatLab = nullptr;
    OnLineClass* STAT_OnLine = nullptr;
    // 500 ms, single shot: repaints the on-line lamps.
    QTimer* TimerONLINE = nullptr;

    void Initialize();
    void reDraw(bool erase);

    void TimerONLINE_Action();

protected:
    void changeEvent(QEvent* event) override;
    // The first time the window opens it shows the edit buffer.
    void showEvent(QShowEvent* event) override;
    // Closing the editor asks whether to quit; No keeps it open.
    void closeEvent(QCloseEvent* event) override;

private:
    EditX();
    bool shown_ = false;
};
