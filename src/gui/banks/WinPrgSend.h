#pragma once
// The program write queue's window: the question and its detail line, OK to
// start, Cancel, and More for the list view (400 pixels high instead of 90)
// with the pause slider, the list of the messages sent and DONE. A fresh
// window is made for every run and discarded when it closes.

#include <QDialog>

class ProgramWriteView;

class ListBox;
class QLabel;
class QPushButton;
class QSlider;

class WinPrgSend : public QDialog {
    Q_OBJECT
public:
    // The write queue's view on this window; GuiViews::InstallAll installs it.
    static ProgramWriteView& View();
    // The window of the run under way; none between runs.
    static WinPrgSend* current();

    WinPrgSend(const QString& upper, const QString& lower, const QString& pause);
    ~WinPrgSend() override;

    QLabel* Label_A = nullptr;
    QLabel* Label_B = nullptr;
    QPushButton* PushMORE = nullptr;
    QPushButton* PushCAN = nullptr;
    QPushButton* PushOK = nullptr;
    QLabel* intTM = nullptr;
    QSlider* TM = nullptr;
    QPushButton* ButTM = nullptr;
    ListBox* LB = nullptr;
    QPushButton* ButDone = nullptr;

    void a_More(bool show);

    // Closes the window whatever runs; the queue has decided.
    void CloseNow();

public slots:
    // Escape: as Cancel.
    void reject() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void done(int result) override;

private:
    bool closed_ = false;
};
