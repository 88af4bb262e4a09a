/*
 * Runs the transmission as a chain of single-shot timers, with state_ deciding whether a timeout
 * still counts. StartCom_Action leads through Timer1 to SendOS, which takes a copy of the bytes;
 * TimerSlice_Action then re-arms itself until they are used up. After that, sent() picks TimerWait
 * or goes straight to TimerE, whose handler returns to Ready or ends in Done.
 */
#include "core/setup/OSUpdateSender.h"

#include "core/midi/MIDI_Module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/setup/OS_Update_Module.h"
#include "platform/Clock.h"

#include <QTimer>

namespace {

QTimer* singleShot(QObject* parent, int milliseconds)
{
    auto* timer = new QTimer(parent);
    // The pacing is the instrument's: no timer fires early.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(true);
    timer->setInterval(milliseconds);
    return timer;
}

long long wholeSeconds()
{
    return Platform::Ticks() / 60;
}

} // namespace

OSUpdateSender::OSUpdateSender(QObject* parent)
    : QObject(parent)
{
    Timer1 = singleShot(this, START_DELAY_MS);
    // The 0 here and on TimerWait is replaced on each run, since both are started with an explicit
    // time.
    TimerSlice = singleShot(this, 0);
    TimerWait = singleShot(this, 0);
    TimerE = singleShot(this, END_DELAY_MS);
    connect(Timer1, &QTimer::timeout, this, &OSUpdateSender::Timer1_Action);
    connect(TimerSlice, &QTimer::timeout, this, &OSUpdateSender::TimerSlice_Action);
    connect(TimerWait, &QTimer::timeout, this, &OSUpdateSender::TimerWait_Action);
    connect(TimerE, &QTimer::timeout, this, &OSUpdateSender::TimerE_Action);
}

void OSUpdateSender::setStat(const QString& text)
{
    // Stored before the signal, here and in setState, so that a directly connected slot reading
    // the getter finds the new value.
    stat_ = text;
    emit StatChanged(text);
}

void OSUpdateSender::setState(State state)
{
    state_ = state;
    emit StateChanged(state);
}

bool OSUpdateSender::Event_Open()
{
    if (MIDI_Module::SYSEXSTR.isEmpty())
        return false;
    if (OS_Update_Module::OSUPDATETYPE == 1 || OS_Update_Module::OSUPDATETYPE == 2)
        setStat(OS_Update_Module::LoadedText(MIDI_Module::SYSEXSTR.size()));
    return true;
}

void OSUpdateSender::StartCom_Action()
{
    if (state_ != State::Ready)
        return;
    setState(State::Armed);
    setStat(SENDING_TEXT);
    Timer1->start();
}

void OSUpdateSender::Timer1_Action()
{
    Timer1->stop();
    if (state_ == State::Armed)
        SendOS();
}

void OSUpdateSender::SendOS()
{
    start_ = wholeSeconds();
    // A copy of its own: changing SYSEXSTR later does not alter the packets of this run.
    bytes_ = MIDI_Module::SYSEXSTR;
    next_ = 0;
    setState(State::Sending);
    if (bytes_.isEmpty()) {
        sent();
        return;
    }
    TimerSlice->start(0);
}

void OSUpdateSender::TimerSlice_Action()
{
    if (state_ != State::Sending)
        return;
    // Caught before the packet is cut, so the slice is never empty and back() below is valid.
    if (next_ >= bytes_.size()) {
        sent();
        return;
    }
    // mid() stops at the end of the bytes: 600 bytes go out as 256, 256 and 88.
    const QByteArray slice = bytes_.mid(next_, SLICE);
    next_ += slice.size();
    MIDI_OSX_Module::MIDIActionOutSYX(slice);
    // The instrument needs time to digest a complete message; the last
    // packet's pause too comes before the wait is counted.
    const bool endsMessage = static_cast<unsigned char>(slice.back()) == 0xF7;
    TimerSlice->start(endsMessage ? MESSAGE_PAUSE_MS : 0);
}

void OSUpdateSender::sent()
{
    setState(State::Settling);
    const long long target = OS_Update_Module::TargetSeconds(bytes_.size());
    const long long elapsed = wholeSeconds() - start_;
    // For 100000 bytes the target is 35 s; if sending took 20 s, TimerWait runs 15000 ms and
    // TimerE adds its 2000 ms. With the target already reached, only TimerE runs.
    if (elapsed < target)
        TimerWait->start(int((target - elapsed) * 1000));
    else
        TimerE->start();
}

void OSUpdateSender::TimerWait_Action()
{
    if (state_ == State::Settling)
        TimerE->start();
}

void OSUpdateSender::TimerE_Action()
{
    TimerE->stop();
    if (state_ != State::Settling)
        return;
    if (OS_Update_Module::OSUPDATETYPE == 1) {
        // The same bytes may go once more; that second time ends like type 2.
        OS_Update_Module::OSUPDATETYPE = 2;
        setStat(OS_Update_Module::LoadedText(MIDI_Module::SYSEXSTR.size()));
        // Comes last because it emits StateChanged: a directly connected slot then already finds
        // type 2 and the new text.
        setState(State::Ready);
        return;
    }
    MIDI_Module::Poll();
    setState(State::Done);
}
