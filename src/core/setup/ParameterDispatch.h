#pragma once
// The received-parameter dispatch: the input filter only records what
// arrives (NRPN pairs in the queue, a bank select or program change) and
// arms the dispatch timer; 10 ms after the last such message the timer
// applies what is pending.
//
// Everything received takes effect once and in the order it arrived: before
// the filter records a message of the other kind (a selection after pairs,
// or a pair after a selection), it applies what is pending, so at most one
// kind ever waits. A stream that leaves the timer no pause to fire in is
// applied as it goes: when the queue is full, and whenever its oldest pair
// has waited LONGEST_WAIT_MS.

#include "core/midi/MIDI_Module.h"

#include <QObject>
#include <cstdint>
#include <vector>

class ColClass;

class QTimer;

class ParameterDispatch : public QObject {
public:
    // The one dispatch, created on first reference.
    static ParameterDispatch& instance();
    // The single instance gone with whatever it was doing, as a new process
    // starts without one; the test programs call it between tests, the
    // program never does.
    static void ResetForTest();

    // 10 ms, single shot: applies what the input filter recorded. Arming it
    // again before it fires restarts it.
    QTimer* PArMIDITimer = nullptr;
    // While a stream of NRPNs leaves the timer no pause to fire in, what the
    // stream brought is applied as soon as its oldest pair has waited this
    // long, so the editor follows a knob swept on the instrument.
    static constexpr long long LONGEST_WAIT_MS = 8;

    // Applies what MIDI_Module::PAR_ON says is pending, then switches the
    // timer off (or leaves it armed when something new arrived meanwhile).
    // Never yields to the event loop; a call made while it runs returns at
    // once, and the run in progress takes what was added.
    void PArMIDITimer_Action();
    // Applies one received NRPN pair: a global setting or a sound parameter,
    // then shows it on the editor's status line.
    void FirePar(long long number, long long value);

    // For the input filter. Before a message of the given kind is recorded:
    // applies whatever of the other kind is pending.
    void Arriving(MIDI_Module::Pending kind);
    // After a pair was queued: applies the queue at once when it is full or
    // when its oldest pair has waited too long.
    void PairQueued();

private:
    ParameterDispatch();
    void drainPairs();
    std::vector<bool> setAgainLater(const ColClass& queue);
    void takeSelection();

    // Every number the input filter can assemble (two 7-bit data bytes, or
    // 255 in both before the first controller 99 and 98).
    static constexpr long long NUMBERS = 255 * 128 + 255 + 1;

    bool running_ = false;         // inside PArMIDITimer_Action
    long long oldestQueuedAt_ = 0; // when the oldest pending pair arrived, in ms
    std::vector<std::uint32_t> seenInRun_; // per number, the last run that saw it
    std::uint32_t run_ = 0;
};
