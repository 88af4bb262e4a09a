#pragma once
// What a drag on the X-Y pad does: the pointer's position, held in 0-170 on
// each axis, becomes a value from 0 to each assigned parameter's maximum
// (x for A-X and B-X, 170 - y for A-Y and B-Y), and when an axis's value
// changed its parameters are set and sent through the ordinary outgoing path,
// in the order A-X, B-X, A-Y, B-Y. An axis's change key is its A slot's value
// (the negated coordinate when A is none), so a B slot follows its A slot.
//
// With "Timed reset" the position is applied by a 100 ms timer instead, at
// most once a tick; after the release the timer applies the last position at
// most once more and stops.

#include <QObject>
#include <QTimer>

class PadPresetClass;

class PadDrive : public QObject {
    Q_OBJECT
public:
    static constexpr long long SIZE = 170;
    static constexpr int TICK_MS = 100;

    explicit PadDrive(PadPresetClass& presets, QObject* parent = nullptr);

    // The value a coordinate (0-170) gives a parameter of this maximum, in the
    // single precision the pad has always used: 170 gives the maximum for
    // every maximum but a few above 216, which get one less.
    static long long SlotValue(long long coordinate, long long max);

    // The press on the pad: drags are taken from the first press on.
    void Press();
    // A drag step at the pointer's position on the pad, not yet held in range.
    void Drag(long long x, long long y);
    // The button went up.
    void Release();
    // The "Timed reset" option; turning it off stops the timer unsent.
    void SetTimedReset(bool on);
    bool TimedReset() const { return timed_; }
    // A new preset, assignment or pad: a position still waiting for the timer is dropped.
    void Forget();

    // Applies a position (0-170 each): true when an axis changed, which moves the cross-hair.
    bool Pad_Drag(long long x, long long y);

    // The position applied last, where the cross-hair stands.
    long long Pad_X = 0;
    long long Pad_Y = 0;
    QTimer TimePar;

signals:
    // An axis changed: the cross-hair is to be drawn at Pad_X, Pad_Y.
    void Moved();

private:
    void tick();

    PadPresetClass& presets_;
    // The latest drag position, held in range.
    long long XXX = 0;
    long long YYY = 0;
    // Each axis's change key at the position applied last, and the one before.
    long long Pad_ValueX = 0;
    long long Pad_ValueY = 0;
    long long m_Pad_ValueX = 0;
    long long m_Pad_ValueY = 0;
    bool Pad_ON = false; // drags are taken from the first press on
    bool timed_ = false;
    bool pressed_ = false;
    bool pending_ = false; // a drag position the timer has not applied yet
};
