#pragma once
// The messages of one input on their way from the MIDI service's thread to the
// main thread, in arrival order. The service's thread adds, the main thread
// takes; only the first message of a run asks the main thread to come
// (one queued call per run, not per message).
//
// The queue holds at most LIMIT entries: a flood faster than the main thread
// takes it (a knob swept on the instrument while the program is busy) costs no
// more memory than that. An entry is a message as it came; an NRPN's data
// entry (controller 38) also carries the selection and data entry MSB
// (controllers 99, 98, 6) that came before it, which the main thread then
// takes first, each as the message of three bytes it was: the bytes taken are
// those that came, and a whole NRPN takes one entry.
//
// An NRPN is kept or dropped whole. When the queue is full, the NRPNs that a
// newer one of the same channel and parameter follows are dropped, so that the
// newest value of each parameter stays; should that free nothing, the oldest
// NRPN gives way to a newer one. Everything else keeps its order and is never
// dropped once in; beyond the bound a new message that is no NRPN is dropped.
// A selection or data entry MSB that no entry can take waits for the next
// message and goes before it.
//
// Controllers 98, 99 and 6 stay in force until the next of their number: a
// data entry sent alone belongs to the selection before it. Whatever is
// dropped, the controllers that the main thread takes before each data entry
// leave the receiver's selection and MSB where they would have been with
// nothing dropped, so that no NRPN is applied to a parameter it was not sent
// for. The receiver is taken to read them as the program's input filter does:
// the last of each number received, on whatever channel. What came before a
// change of the tag (a new source) is never carried past it.

#include <QByteArray>

#include <cstdint>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <vector>

class ReceivedMidiQueue {
public:
    static constexpr std::size_t LIMIT = 4096;

    ReceivedMidiQueue();

    // Service's thread; tag travels with the message. True when the main
    // thread must be asked to come.
    bool add(const QByteArray& message, unsigned tag = 0);
    // Main thread: the oldest message and its tag, or false when none is left
    // (the next add then asks again). endsEntry, when given, tells whether
    // the message was the last of its entry.
    bool take(QByteArray& message, unsigned& tag, bool* endsEntry = nullptr);
    // Main thread: whether messages wait; when none does, the next add asks
    // again.
    bool stillWaiting();
    // The entries waiting (a whole NRPN counts once).
    std::size_t size() const;

private:
    // Controllers 99, 98 and 6 as some messages leave them: for each, its last
    // value and the status byte it came with, or none.
    struct Selection {
        static constexpr int PARTS = 3;
        short value[PARTS] = {-1, -1, -1};
        unsigned char status[PARTS] = {0, 0, 0};

        bool empty() const { return value[0] < 0 && value[1] < 0 && value[2] < 0; }
        // The parts newer sets replace these.
        void over(const Selection& newer);
        // Leaves out the parts that the message sets itself anyway.
        void without(const Selection& own);
    };

    enum class Kind : unsigned char {
        Other,     // no part of an NRPN, or one the queue does not take apart
        Part,      // a lone 99, 98 or 6
        Change,    // ends with controller 38, all before it 99, 98 or 6
        Unsettled, // controllers the queue cannot read: the selection is unknown after it
    };

    struct Ref {
        int node = -1;
        std::uint32_t serial = 0;
    };

    struct Node {
        QByteArray bytes;
        unsigned tag = 0;
        Kind kind = Kind::Other;
        Selection sets;    // what the bytes set of 99, 98 and 6
        Selection carried; // goes out before the bytes
        int key = -1;      // a change's channel and parameter, when known
        std::uint32_t serial = 0;
        int prev = -1;
        int next = -1;
    };

    struct Parsed {
        Kind kind = Kind::Other;
        Selection sets;
        int channel = 0;
    };
    static Parsed parse(const QByteArray& message);

    bool valid(const Ref& ref) const { return ref.node >= 0 && nodes_[std::size_t(ref.node)].serial == ref.serial; }
    Ref refOf(int node) const { return {node, nodes_[std::size_t(node)].serial}; }
    int append(const QByteArray& message, unsigned tag, Kind kind);
    void release(int node);
    // Takes the waiting parts at the end of the queue into carry_.
    void foldWaitingParts(unsigned tag);
    // Drops a change; what it set goes with the entry after it.
    void drop(int node);
    // Drops every change that a newer one of its parameter follows.
    void coalesce();
    void dropOldestChange();
    void tidy(std::deque<Ref>& refs);

    mutable std::mutex mutex_;
    std::vector<Node> nodes_; // LIMIT entries, in use or free
    int head_ = -1;
    int tail_ = -1;
    int free_ = -1;
    std::size_t count_ = 0;
    struct Out {
        QByteArray bytes;
        unsigned tag = 0;
    };
    std::deque<Out> out_;     // the messages of the entry being taken
    Selection selection_;     // the receiver's, once it has all that came
    Selection carry_;         // came after every entry, goes before the next
    unsigned tag_ = 0;        // of the last message added
    std::deque<Ref> changes_; // oldest first
    std::deque<Ref> superseded_;
    std::unordered_map<int, Ref> latest_; // the newest change of each key
    bool asked_ = false;                  // a queued call is on its way or taking
};
