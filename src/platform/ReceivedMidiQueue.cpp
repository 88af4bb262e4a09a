#include "platform/ReceivedMidiQueue.h"

namespace {

constexpr int kChannels = 16;
constexpr int kNumbers = 128 * 128;

// The controller message at the place, as (status, controller, value); false
// for anything else.
bool controller(const QByteArray& m, qsizetype at, int& status, int& number, int& value)
{
    if (m.size() < at + 3)
        return false;
    status = static_cast<unsigned char>(m.at(at));
    number = static_cast<unsigned char>(m.at(at + 1));
    value = static_cast<unsigned char>(m.at(at + 2));
    return (status & 0xF0) == 0xB0 && number < 0x80 && value < 0x80;
}

// The key of a whole NRPN, the four controllers in the order the instrument
// sends them, whether in one message of twelve bytes or in four of three
// bytes from `last` back; -1 for none.
template <typename Entries>
int nrpnKey(const Entries& messages, std::size_t last, std::size_t& first)
{
    const int order[4] = {99, 98, 6, 38};
    int status[4], number[4], value[4];
    const QByteArray& m = messages[last].bytes;
    if (m.size() == 12) {
        for (int k = 0; k < 4; ++k)
            if (!controller(m, 3 * k, status[k], number[k], value[k]))
                return -1;
        first = last;
    } else {
        if (m.size() != 3 || last < 3)
            return -1;
        for (int k = 0; k < 4; ++k) {
            const QByteArray& part = messages[last - 3 + std::size_t(k)].bytes;
            if (part.size() != 3 || !controller(part, 0, status[k], number[k], value[k]))
                return -1;
        }
        first = last - 3;
    }
    for (int k = 0; k < 4; ++k)
        if (number[k] != order[k] || status[k] != status[0])
            return -1;
    return (status[0] & 0x0F) * kNumbers + value[0] * 128 + value[1];
}

} // namespace

bool ReceivedMidiQueue::add(const QByteArray& message, unsigned tag)
{
    const std::lock_guard lock(mutex_);
    if (messages_.size() >= LIMIT && !stuck_) {
        coalesce();
        stuck_ = messages_.size() >= LIMIT;
    }
    if (messages_.size() >= LIMIT)
        return false;
    messages_.push_back({message, tag});
    if (asked_)
        return false;
    asked_ = true;
    return true;
}

bool ReceivedMidiQueue::take(QByteArray& message, unsigned& tag)
{
    const std::lock_guard lock(mutex_);
    if (messages_.empty()) {
        asked_ = false;
        return false;
    }
    message = std::move(messages_.front().bytes);
    tag = messages_.front().tag;
    messages_.pop_front();
    stuck_ = false;
    return true;
}

bool ReceivedMidiQueue::stillWaiting()
{
    const std::lock_guard lock(mutex_);
    if (messages_.empty())
        asked_ = false;
    return !messages_.empty();
}

std::size_t ReceivedMidiQueue::size() const
{
    const std::lock_guard lock(mutex_);
    return messages_.size();
}

void ReceivedMidiQueue::coalesce()
{
    // From the newest back: the first NRPN of each parameter met is the one
    // that stays.
    seen_.assign(std::size_t(kChannels * kNumbers), false);
    std::vector<bool> drop(messages_.size(), false);
    bool any = false;
    for (std::size_t i = messages_.size(); i-- > 0;) {
        std::size_t first = i;
        const int key = nrpnKey(messages_, i, first);
        if (key < 0)
            continue;
        if (seen_[std::size_t(key)]) {
            for (std::size_t k = first; k <= i; ++k)
                drop[k] = true;
            any = true;
        } else {
            seen_[std::size_t(key)] = true;
        }
        i = first;
    }
    if (!any)
        return;
    std::deque<Entry> kept;
    for (std::size_t k = 0; k < messages_.size(); ++k)
        if (!drop[k])
            kept.push_back(std::move(messages_[k]));
    messages_.swap(kept);
}
