#pragma once
// The MIDI setup window: whether the instrument answers, on its status line.
// The received-parameter dispatch is the core's (setup/ParameterDispatch.h).

#include <QWidget>

class QLabel;
class QTimer;

class MIDI_IO : public QWidget {
    Q_OBJECT
public:
    // The one window, created hidden on first reference.
    static MIDI_IO& instance();
    // Connects the core's setup view to this window; the window is still
    // created on the core's first reference to it.
    static void InstallView();

    // Status line: the instrument's identity or "Not Connected".
    QLabel* StatC = nullptr;
    // 500 ms, repeating while off line: blinks the status line.
    QTimer* TimerConn = nullptr;

    void SetOffLine();
    void SetOnLine();

    void TimerConn_Action();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    MIDI_IO();
    void setStatusStyle(const QColor& colour, bool bold);
};
