#pragma once
// The messages of one input on their way from the MIDI service's thread to the
// main thread, in arrival order. The service's thread adds, the main thread
// takes; only the first message of a run asks the main thread to come
// (one queued call per run, not per message).
//
// The queue holds at most LIMIT messages: a flood faster than the main thread
// takes it (a knob swept on the instrument while the program is busy) costs no
// more memory than that. When it is full, an NRPN (controllers 99, 98, 6, 38 on
// one channel, as the instrument sends each change) that a newer one of the
// same parameter follows is dropped: the newest value of each parameter stays,
// and everything else keeps its order. Should the queue still be full, the
// new message is dropped.

#include <QByteArray>

#include <deque>
#include <mutex>
#include <vector>

class ReceivedMidiQueue {
public:
    static constexpr std::size_t LIMIT = 4096;

    // Service's thread; tag travels with the message. True when the main
    // thread must be asked to come.
    bool add(const QByteArray& message, unsigned tag = 0);
    // Main thread: the oldest message and its tag, or false when none is left
    // (the next add then asks again).
    bool take(QByteArray& message, unsigned& tag);
    // Main thread: whether messages wait; when none does, the next add asks
    // again.
    bool stillWaiting();
    std::size_t size() const;

private:
    // Drops the NRPNs that a newer one of the same parameter follows.
    void coalesce();

    struct Entry {
        QByteArray bytes;
        unsigned tag = 0;
    };

    mutable std::mutex mutex_;
    std::deque<Entry> messages_;
    bool stuck_ = false;           // full, and nothing to coalesce until a take
    bool asked_ = false;           // a queued call is on its way or taking
    std::vector<bool> seen_;       // per channel and parameter, during coalesce
};
