/*
 * Turns pointer positions on the pad into parameter values and sends them. Drag clamps a position,
 * then either passes it straight to Pad_Drag or leaves it pending for tick, so a newer position
 * overwrites one not yet applied. Pad_Drag looks up the current preset's four slots on each call
 * and compares the A values with those of the previous call to decide what to send. Until Press
 * has been called once, Drag does nothing.
 */
#include "core/performance/PadDrive.h"

#include "core/params/KelVirCont.h"
#include "core/params/Module_GenSupport.h"
#include "core/performance/PadPresetClass.h"

#include <algorithm>

namespace {

KelVirCont* control(long long parameter)
{
    // A slot without a parameter arrives as -1 and yields nullptr, which slotValue and send both
    // accept.
    if (parameter < 0 || parameter >= static_cast<long long>(Module_GenSupport::ParV.size()))
        return nullptr;
    return Module_GenSupport::ParV[size_t(parameter)].get();
}

// The slot's value at the coordinate, or none (-1 factor) when it drives nothing.
long long slotValue(const KelVirCont* c, long long coordinate)
{
    return c ? PadDrive::SlotValue(coordinate, c->Max) : static_cast<long long>(float(-1.0) * float(coordinate));
}

// The value is held in the parameter's range, so the edit buffer and the
// instrument never get one it does not have.
void send(KelVirCont* c, long long value)
{
    // std::clamp needs its low bound no higher than its high one, hence the inner min: with Min 5
    // and Max 3 the range becomes 3 to 3.
    if (c)
        c->setValue(std::clamp(value, std::min(c->Min, c->Max), c->Max), true);
}

} // namespace

PadDrive::PadDrive(PadPresetClass& presets, QObject* parent)
    : QObject(parent)
    , presets_(presets)
{
    TimePar.setInterval(TICK_MS);
    connect(&TimePar, &QTimer::timeout, this, &PadDrive::tick);
}

long long PadDrive::SlotValue(long long coordinate, long long max)
{
    const float factor = float(double(max) / 170.0);
    // The cast drops the fraction: coordinate 85 with maximum 127 is about 63.5 and gives 63.
    return static_cast<long long>(float(double(coordinate) * double(factor)));
}

void PadDrive::Press()
{
    Pad_ON = true;
    pressed_ = true;
}

void PadDrive::Drag(long long x, long long y)
{
    if (!Pad_ON)
        return;
    XXX = std::clamp<long long>(x, 0, SIZE);
    YYY = std::clamp<long long>(y, 0, SIZE);
    if (timed_) {
        pending_ = true;
        // Starting a running timer would restart its interval, so a steady stream of drags would
        // keep putting the tick off.
        if (!TimePar.isActive())
            TimePar.start();
        return;
    }
    Pad_Drag(XXX, YYY);
}

void PadDrive::Release()
{
    pressed_ = false;
}

void PadDrive::SetTimedReset(bool on)
{
    timed_ = on;
    if (!on)
        Forget();
}

void PadDrive::Forget()
{
    pending_ = false;
    TimePar.stop();
}

void PadDrive::tick()
{
    if (pending_) {
        // Cleared before the call, so a position that a receiver of Moved queues through Drag
        // stays pending.
        pending_ = false;
        Pad_Drag(XXX, YYY);
    }
    if (!pressed_)
        TimePar.stop();
}

bool PadDrive::Pad_Drag(long long x, long long y)
{
    Pad_X = x;
    Pad_Y = y;
    KelVirCont* xa = control(presets_.Par_Pad_XA());
    KelVirCont* xb = control(presets_.Par_Pad_XB());
    KelVirCont* ya = control(presets_.Par_Pad_YA());
    KelVirCont* yb = control(presets_.Par_Pad_YB());
    const long long vy = SIZE - y;
    const long long valueXA = slotValue(xa, x);
    const long long valueXB = slotValue(xb, x);
    const long long valueYA = slotValue(ya, vy);
    const long long valueYB = slotValue(yb, vy);
    Pad_ValueX = valueXA;
    Pad_ValueY = valueYA;
    // Values are compared, not coordinates: with a maximum of 1, moving x from 0 to 169 stays at 0
    // and sends nothing; 170 gives 1.
    const bool xChanged = Pad_ValueX != m_Pad_ValueX;
    const bool yChanged = Pad_ValueY != m_Pad_ValueY;
    if (xChanged) {
        send(xa, valueXA);
        send(xb, valueXB);
    }
    if (yChanged) {
        send(ya, valueYA);
        send(yb, valueYB);
    }
    m_Pad_ValueX = Pad_ValueX;
    m_Pad_ValueY = Pad_ValueY;
    if (xChanged || yChanged)
        emit Moved();
    return xChanged || yChanged;
}
