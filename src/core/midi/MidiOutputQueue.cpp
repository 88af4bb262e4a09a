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
    if (!bytes.isEmpty() && quint8(bytes.back()) == 0xF7)
        replaceEditDump();
    pump();
}

void MidiOutputQueue::Gap(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    // The gap after an edit-buffer dump goes with it when it is dropped.
    const bool editDump = !items_.empty() && items_.back().editDump && items_.back().gap == 0;
    items_.push_back({QByteArray(), milliseconds, false, editDump});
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

namespace {

// F0 01 <model> 03, 293 packed bytes, F7.
constexpr qsizetype kEditDumpSize = 298;
constexpr char kEditDumpOpcode = 0x03;

} // namespace

void MidiOutputQueue::replaceEditDump()
{
    const auto starts = [](const Item& item) { return item.gap == 0 && !item.bytes.isEmpty() && quint8(item.bytes.front()) == 0xF0; };
    const auto ends = [](const Item& item) { return item.gap == 0 && !item.bytes.isEmpty() && quint8(item.bytes.back()) == 0xF7; };

    // The packets of the message that the last one ends, back to its F0; a
    // gap or the end of another message before that F0 means the message did
    // not wholly wait here.
    const qsizetype last = qsizetype(items_.size()) - 1;
    qsizetype first = last;
    qsizetype size = items_[last].bytes.size();
    while (!starts(items_[first])) {
        if (first == 0 || size > kEditDumpSize)
            return;
        --first;
        const Item& item = items_[first];
        if (item.gap > 0 || ends(item))
            return;
        size += item.bytes.size();
    }
    const QByteArray& head = items_[first].bytes;
    if (size != kEditDumpSize || head.size() < 4 || head.at(1) != 0x01 || head.at(3) != kEditDumpOpcode)
        return;
    for (qsizetype i = first; i <= last; ++i)
        items_[i].editDump = true;

    // An older dump right before it: its packets, then its gap.
    if (first < 2 || !items_[first - 1].editDump || items_[first - 1].gap == 0)
        return;
    qsizetype older = first - 2;
    while (!starts(items_[older])) {
        if (older == 0 || !items_[older].editDump || items_[older].gap > 0)
            return;
        --older;
    }
    if (!items_[older].editDump)
        return;
    items_.erase(items_.begin() + older, items_.begin() + first);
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

void MidiOutputQueue::ResetForTest()
{
    items_.clear();
    idleTasks_.clear();
    waiting_ = false;
    gapEnds_ = 0;
    ++generation_;
    pumping_ = false;
}
