#pragma once
// The MIDI setup window: connection status and the dispatch of received
// parameter changes and program selections.

#include <QWidget>

class QLabel;
class QTimer;

class MIDI_IO : public QWidget {
    Q_OBJECT
public:
    // The one window, created hidden on first reference.
    static MIDI_IO& instance();

    // Status line: the instrument's identity or "Not Connected".
    QLabel* StatC = nullptr;
    // 10 ms, single shot: applies what the input filter recorded.
    QTimer* PArMIDITimer = nullptr;
    // 500 ms, repeating while off line: blinks the status line.
    QTimer* TimerConn = nullptr;

    // Applies one received NRPN pair.
    void FirePar(long long number, long long value);
    void SetOffLine();
    void SetOnLine();

    void PArMIDITimer_Action();
    void TimerConn_Action();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    MIDI_IO();
    void setStatusStyle(const QColor& colour, bool bold);
};
