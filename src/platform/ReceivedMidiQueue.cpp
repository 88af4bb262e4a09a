/*
 * Holds messages between two threads in a fixed pool of nodes, linked by index into a list in
 * arrival order and a list of free ones. add() parses a message, gathers the selection parts
 * waiting before a data entry, makes room when the pool is full and appends; take() unfolds the
 * head entry into out_ and hands that out one message per call. References to nodes pair an index
 * with a serial, so one that outlives its entry is recognised as stale. The public methods lock
 * mutex_, and the private helpers rely on that lock being held.
 */
#include "platform/ReceivedMidiQueue.h"

namespace {

constexpr int kNumbers = 128 * 128;
// The controller of each part of a selection, in the order they go out.
constexpr int kPartController[3] = {99, 98, 6};
// Stale references a list may hold beyond twice the entries before it is
// tidied: each tidying then frees at least as many as it looks at.
constexpr std::size_t kSlack = 64;

int partOf(int controller)
{
    switch (controller) {
    case 99:
        return 0;
    case 98:
        return 1;
    case 6:
        return 2;
    default:
        return -1;
    }
}

QByteArray controllerMessage(int status, int controller, int value)
{
    const char bytes[] = {char(status), char(controller), char(value)};
    return QByteArray(bytes, 3);
}

} // namespace

void ReceivedMidiQueue::Selection::over(const Selection& newer)
{
    for (int k = 0; k < PARTS; ++k)
        if (newer.value[k] >= 0) {
            value[k] = newer.value[k];
            status[k] = newer.status[k];
        }
}

void ReceivedMidiQueue::Selection::without(const Selection& own)
{
    // Clearing the value is enough: a status is read only where its value is not negative.
    for (int k = 0; k < PARTS; ++k)
        if (own.value[k] >= 0)
            value[k] = -1;
}

ReceivedMidiQueue::ReceivedMidiQueue() : nodes_(LIMIT)
{
    for (std::size_t k = 0; k < LIMIT; ++k)
        nodes_[k].next = k + 1 < LIMIT ? int(k + 1) : -1;
    free_ = 0;
}

// A message of controllers alone, three bytes each, is read as the program's
// input filter reads it; any other message leaves the selection alone.
ReceivedMidiQueue::Parsed ReceivedMidiQueue::parse(const QByteArray& m)
{
    Parsed p;
    const qsizetype n = m.size();
    if (n < 3 || (static_cast<unsigned char>(m.at(0)) & 0xF0) != 0xB0)
        return p;
    if (n % 3 != 0) {
        p.kind = Kind::Unsettled;
        return p;
    }
    // Twelve bytes have room for 99, 98, 6 and 38 once each; a longer message is not classed as a
    // change.
    bool nrpnOnly = n <= 12;
    bool endsWithDataEntry = false;
    for (qsizetype k = 0; k < n; k += 3) {
        const int status = static_cast<unsigned char>(m.at(k));
        const int controller = static_cast<unsigned char>(m.at(k + 1));
        const int value = static_cast<unsigned char>(m.at(k + 2));
        if ((status & 0xF0) != 0xB0 || controller > 127 || value > 127) {
            p.kind = Kind::Unsettled;
            return p;
        }
        const int part = partOf(controller);
        if (part >= 0) {
            p.sets.value[part] = short(value);
            p.sets.status[part] = static_cast<unsigned char>(status);
        } else if (controller == 38 && k + 3 == n) {
            // A 38 counts only as the last controller: 99, 98, 6, 38 makes a change, while 38
            // followed by 6 clears nrpnOnly and stays Kind::Other.
            endsWithDataEntry = true;
        } else {
            nrpnOnly = false;
        }
        p.channel = status & 0x0F;
    }
    if (nrpnOnly && endsWithDataEntry)
        p.kind = Kind::Change;
    else if (n == 3 && !p.sets.empty())
        p.kind = Kind::Part;
    return p;
}

// Needs a free node, which add() ensures by checking count_ first. The serial is left as release()
// set it, so references to the node's earlier use stay stale.
int ReceivedMidiQueue::append(const QByteArray& message, unsigned tag, Kind kind)
{
    const int k = free_;
    Node& node = nodes_[std::size_t(k)];
    free_ = node.next;
    node.bytes = message;
    node.tag = tag;
    node.kind = kind;
    node.prev = tail_;
    node.next = -1;
    if (tail_ >= 0)
        nodes_[std::size_t(tail_)].next = k;
    else
        head_ = k;
    tail_ = k;
    ++count_;
    return k;
}

void ReceivedMidiQueue::release(int k)
{
    Node& node = nodes_[std::size_t(k)];
    // latest_ may already name a newer change of the same key, and that one must stay.
    if (node.key >= 0) {
        const auto it = latest_.find(node.key);
        if (it != latest_.end() && it->second.node == k && it->second.serial == node.serial)
            latest_.erase(it);
    }
    if (node.prev >= 0)
        nodes_[std::size_t(node.prev)].next = node.next;
    else
        head_ = node.next;
    if (node.next >= 0)
        nodes_[std::size_t(node.next)].prev = node.prev;
    else
        tail_ = node.prev;
    // The raised serial outlives the reset and makes the references to this entry stale.
    const std::uint32_t serial = node.serial + 1;
    node = Node();
    node.serial = serial;
    node.next = free_;
    free_ = k;
    --count_;
    // The oldest references go as their entries do.
    while (!changes_.empty() && !valid(changes_.front()))
        changes_.pop_front();
    while (!superseded_.empty() && !valid(superseded_.front()))
        superseded_.pop_front();
}

void ReceivedMidiQueue::foldWaitingParts(unsigned tag)
{
    // Walks back over the run of lone parts at the tail, then folds it oldest first so that later
    // values win: 99=1, 98=5, 99=2 leaves 99=2 and 98=5.
    int first = tail_;
    while (first >= 0 && nodes_[std::size_t(first)].kind == Kind::Part && nodes_[std::size_t(first)].tag == tag)
        first = nodes_[std::size_t(first)].prev;
    first = first >= 0 ? nodes_[std::size_t(first)].next : head_;
    if (first < 0)
        return;
    Selection parts;
    for (int k = first; k >= 0;) {
        // Read before release(), which reuses next to link the free list.
        const int next = nodes_[std::size_t(k)].next;
        parts.over(nodes_[std::size_t(k)].carried);
        parts.over(nodes_[std::size_t(k)].sets);
        release(k);
        k = next;
    }
    // Whatever carry_ holds came after them.
    parts.over(carry_);
    carry_ = parts;
}

void ReceivedMidiQueue::drop(int k)
{
    const Node& node = nodes_[std::size_t(k)];
    Selection parts = node.carried;
    parts.over(node.sets);
    if (node.next >= 0) {
        Node& after = nodes_[std::size_t(node.next)];
        if (after.tag == node.tag) {
            // What the next entry carries is newer and wins. The parts a change sends itself are
            // left out, since its own bytes set them before the data entry.
            parts.over(after.carried);
            if (after.kind == Kind::Change)
                parts.without(after.sets);
            after.carried = parts;
        }
    } else if (node.tag == tag_) {
        // No entry follows, so the parts wait in carry_, beneath what arrived later.
        parts.over(carry_);
        carry_ = parts;
    }
    release(k);
}

void ReceivedMidiQueue::coalesce()
{
    while (!superseded_.empty()) {
        const Ref ref = superseded_.front();
        superseded_.pop_front();
        if (valid(ref))
            drop(ref.node);
    }
}

void ReceivedMidiQueue::dropOldestChange()
{
    while (!changes_.empty()) {
        const Ref ref = changes_.front();
        changes_.pop_front();
        if (valid(ref)) {
            drop(ref.node);
            return;
        }
    }
}

void ReceivedMidiQueue::tidy(std::deque<Ref>& refs)
{
    if (refs.size() <= 2 * count_ + kSlack)
        return;
    // The order is kept, because dropOldestChange() expects the oldest change at the front.
    std::deque<Ref> kept;
    for (const Ref& ref : refs)
        if (valid(ref))
            kept.push_back(ref);
    refs.swap(kept);
}

bool ReceivedMidiQueue::add(const QByteArray& message, unsigned tag)
{
    const std::lock_guard lock(mutex_);
    if (tag != tag_) {
        // What came from the source before is not delivered: nothing of it
        // is carried on, and the receiver's selection is not known.
        tag_ = tag;
        selection_ = Selection();
        carry_ = Selection();
    }
    const Parsed p = parse(message);
    if (p.kind == Kind::Unsettled)
        selection_ = Selection();
    else
        selection_.over(p.sets);

    // A selection part takes no entry of its own while others wait to go
    // before the next message, nor when no entry is free.
    if (p.kind == Kind::Part && (!carry_.empty() || count_ >= LIMIT)) {
        carry_.over(p.sets);
        // carry_ does not count as waiting, so a part kept there goes out only once a later
        // message brings an entry.
        return false;
    }
    int key = -1;
    if (p.kind == Kind::Change) {
        // The parts waiting for this data entry go with it, in its entry.
        foldWaitingParts(tag);
        // Both halves must be known. selection_ already includes this message's parts, so channel
        // 2 with 99 at 1 and 98 at 5 gives 2 * 16384 + 128 + 5 = 32901.
        if (selection_.value[0] >= 0 && selection_.value[1] >= 0)
            key = p.channel * kNumbers + selection_.value[0] * 128 + selection_.value[1];
        if (key >= 0) {
            const auto it = latest_.find(key);
            if (it != latest_.end() && valid(it->second))
                superseded_.push_back(it->second);
        }
    }
    // Folding may have freed entries already. Superseded changes go first; only another change may
    // push out the oldest one.
    if (count_ >= LIMIT) {
        coalesce();
        if (count_ >= LIMIT && p.kind == Kind::Change)
            dropOldestChange();
    }
    if (count_ >= LIMIT) {
        // Dropped; what it set still goes before the next message.
        carry_.over(p.sets);
        return false;
    }
    const int k = append(message, tag, p.kind);
    Node& node = nodes_[std::size_t(k)];
    node.sets = p.sets;
    node.carried = carry_;
    carry_ = Selection();
    if (p.kind == Kind::Change) {
        node.carried.without(p.sets);
        node.key = key;
        changes_.push_back(refOf(k));
        if (key >= 0)
            latest_[key] = refOf(k);
        tidy(changes_);
        tidy(superseded_);
    }
    // asked_ stays set until take() or stillWaiting() finds nothing left, so a run of adds asks
    // once.
    if (asked_)
        return false;
    asked_ = true;
    return true;
}

bool ReceivedMidiQueue::take(QByteArray& message, unsigned& tag, bool* endsEntry)
{
    const std::lock_guard lock(mutex_);
    if (out_.empty()) {
        if (head_ < 0) {
            // Cleared under the same lock as the check, so a message added right afterwards finds
            // asked_ false and asks again.
            asked_ = false;
            return false;
        }
        Node& node = nodes_[std::size_t(head_)];
        for (int part = 0; part < Selection::PARTS; ++part)
            if (node.carried.value[part] >= 0)
                out_.push_back({controllerMessage(node.carried.status[part], kPartController[part],
                                                  node.carried.value[part]),
                                node.tag});
        out_.push_back({std::move(node.bytes), node.tag});
        release(head_);
    }
    message = std::move(out_.front().bytes);
    tag = out_.front().tag;
    out_.pop_front();
    if (endsEntry)
        *endsEntry = out_.empty();
    return true;
}

bool ReceivedMidiQueue::stillWaiting()
{
    const std::lock_guard lock(mutex_);
    // out_ counts too: its entry has already left count_ while some of its messages are still to
    // be taken.
    const bool waiting = count_ > 0 || !out_.empty();
    if (!waiting)
        asked_ = false;
    return waiting;
}

std::size_t ReceivedMidiQueue::size() const
{
    const std::lock_guard lock(mutex_);
    return count_ + out_.size();
}
