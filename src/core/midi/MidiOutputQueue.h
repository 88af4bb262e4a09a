#pragma once
// The order and the timing of what goes to the instrument. Every packet goes
// out in the order it was handed over: at once while nothing waits, else as
// soon as the gaps queued before it have passed. A gap (the time the
// instrument needs after a system-exclusive message) is waited for with a
// timer, so the caller returns at once and the program goes on answering;
// whatever is handed over meanwhile (controllers, NRPNs, program changes,
// further system-exclusive messages) waits its turn behind the gap.
//
// An edit-buffer dump only sets what the instrument plays next: one still
// waiting, with its gap, when a newer one is queued right behind it would be
// overwritten at once, so it is dropped (stepping through programs queues one
// per step and would otherwise build up seconds of backlog). Anything queued
// between the two keeps both, so the rest of the output never changes.

#include <QByteArray>

#include <deque>
#include <functional>
#include <vector>

class MidiOutputQueue {
public:
    // Puts one packet on the wire; reportFill as MIDI_OSX_Module's senders take it.
    using Sender = std::function<void(const QByteArray& bytes, bool reportFill)>;

    explicit MidiOutputQueue(Sender send);

    // Sends the packet now, or after what is queued before it.
    void Packet(const QByteArray& bytes, bool reportFill);
    // The packets handed over after this wait until the given time has passed
    // since everything before them went out.
    void Gap(int milliseconds);

    // Nothing queued and no gap running.
    bool Idle() const;
    // Runs the task once everything handed over so far has gone out and its
    // gaps have passed: at once when the queue is idle.
    void WhenIdle(std::function<void()> task);

    // Quit: sends what is queued now, waiting the gaps between packets with
    // blocking pauses (the rest of a gap under way included); a gap after the
    // last packet is not waited for, since nothing follows it. Tasks that wait
    // for the queue to become idle are dropped: nothing goes on after quit.
    void Flush();

    // Forgets what is queued, the gap under way (its timer then finds itself
    // void) and the tasks waiting, as a new process starts with none; the
    // test programs call it between tests, the program never does.
    void ResetForTest();

private:
    struct Item {
        QByteArray bytes;
        int gap = 0; // above 0: a gap, not a packet
        bool reportFill = false;
        bool editDump = false; // a slice or the gap of an edit-buffer dump
    };

    // Marks the edit-buffer dump that the last packet completed and drops an
    // older one waiting right before it.
    void replaceEditDump();

    void pump();
    void gapPassed(unsigned long long generation);
    bool packetQueued() const;

    Sender send_;
    std::deque<Item> items_;
    std::vector<std::function<void()>> idleTasks_;
    bool waiting_ = false;             // a gap is running
    long long gapEnds_ = 0;            // when it ends, on Platform::Milliseconds
    unsigned long long generation_ = 0; // of the running gap; an older timer's task is void
    bool pumping_ = false;
};
