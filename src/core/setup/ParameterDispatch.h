#pragma once
// The received-parameter dispatch: the input filter only records what
// arrives (NRPN pairs in the queue, a bank select or program change) and
// arms the dispatch timer; 10 ms after the last such message the timer
// applies what is pending.

#include <QObject>

class QTimer;

class ParameterDispatch : public QObject {
public:
    // The one dispatch, created on first reference.
    static ParameterDispatch& instance();

    // 10 ms, single shot: applies what the input filter recorded. Arming it
    // again before it fires restarts it.
    QTimer* PArMIDITimer = nullptr;

    // Applies what MIDI_Module::PAR_ON says is pending, then switches the timer off.
    void PArMIDITimer_Action();
    // Applies one received NRPN pair: a global setting or a sound parameter,
    // then shows it on the editor's status line.
    void FirePar(long long number, long long value);

private:
    ParameterDispatch();
};
