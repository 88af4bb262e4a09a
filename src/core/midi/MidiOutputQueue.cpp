#include "core/midi/MidiOutputQueue.h"

#include "platform/Clock.h"
#include "platform/Pause.h"

#include <algorithm>

MidiOutputQueue::MidiOutputQueue(Sender send) : send_(std::move(send))
{
}

void MidiOutputQueue::Packet(const QByteArray& bytes, bool reportFill)
{
    items_.push_back({bytes, 0, reportFill});
    pump();
}

void MidiOutputQueue::Gap(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    items_.push_back({QByteArray(), milliseconds, false});
    pump();
}

bool MidiOutputQueue::Idle() const
{
    return !waiting_ && items_.empty();
}

void MidiOutputQueue::WhenIdle(std::function<void()> task)
{
    if (Idle() && !pumping_) {
        task();
        return;
    }
    idleTasks_.push_back(std::move(task));
}

void MidiOutputQueue::pump()
{
    // A gap that passes while packets are being sent (a timer handler that
    // runs at once) only lets this loop go on.
    if (pumping_)
        return;
    pumping_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; } // a send that throws does not leave the queue stuck
    } done{pumping_};
    while (!waiting_ && !items_.empty()) {
        Item item = std::move(items_.front());
        items_.pop_front();
        if (item.gap > 0) {
            waiting_ = true;
            gapEnds_ = Platform::Milliseconds() + item.gap;
            const unsigned long long generation = ++generation_;
            Platform::After(item.gap, [this, generation] { gapPassed(generation); });
        } else {
            send_(item.bytes, item.reportFill);
        }
    }
    pumping_ = false;
    if (!Idle())
        return;
    std::vector<std::function<void()>> tasks;
    tasks.swap(idleTasks_);
    for (auto& task : tasks)
        task();
}

void MidiOutputQueue::gapPassed(unsigned long long generation)
{
    if (generation != generation_ || !waiting_)
        return;
    waiting_ = false;
    pump();
}

bool MidiOutputQueue::packetQueued() const
{
    return std::any_of(items_.begin(), items_.end(), [](const Item& item) { return item.gap == 0; });
}

void MidiOutputQueue::Flush()
{
    idleTasks_.clear();
    if (waiting_) {
        waiting_ = false;
        ++generation_; // the running timer's task no longer applies
        const long long left = gapEnds_ - Platform::Milliseconds();
        if (packetQueued() && left > 0)
            Platform::Pause(int(left));
    }
    while (!items_.empty()) {
        Item item = std::move(items_.front());
        items_.pop_front();
        if (item.gap == 0)
            send_(item.bytes, item.reportFill);
        else if (packetQueued())
            Platform::Pause(item.gap);
    }
}
