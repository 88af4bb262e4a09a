/*
 * Gathers the slices of a system-exclusive message in open_ until its 0xF7 and hands out whole
 * messages; other packets pass straight through. feedFor() discards an unfinished message when the
 * destination changes, then feed() starts or extends open_ and takeComplete() cuts it at each end
 * byte.
 */
#include "platform/SysexJoiner.h"

namespace {
constexpr char kStart = char(0xF0);
constexpr char kEnd = char(0xF7);

// A first byte such as 0x90 continues nothing: that packet passes through while open_ keeps
// waiting.
bool continuesMessage(char first)
{
    return (static_cast<unsigned char>(first) < 0x80) || first == kEnd;
}
} // namespace

QList<QByteArray> SysexJoiner::feed(const QByteArray& packet)
{
    QList<QByteArray> out;
    if (packet.isEmpty())
        return out;
    const char first = packet.at(0);
    if (first == kStart) {
        open_ = packet;
        takeComplete(out, 0);
    } else if (!open_.isEmpty() && continuesMessage(first)) {
        // The bytes already held were searched before and contain no end, so only the new ones are
        // looked at.
        const qsizetype from = open_.size();
        open_ += packet;
        takeComplete(out, from);
    } else {
        out.append(packet);
    }
    return out;
}

void SysexJoiner::takeComplete(QList<QByteArray>& out, qsizetype searchFrom)
{
    for (;;) {
        const qsizetype end = open_.indexOf(kEnd, searchFrom);
        if (end < 0)
            return;
        out.append(open_.left(end + 1));
        QByteArray rest = open_.mid(end + 1);
        open_.clear();
        if (rest.isEmpty())
            return;
        if (rest.at(0) != kStart) {
            // Bytes after the message that start no new one go out as they are.
            out.append(rest);
            return;
        }
        open_ = std::move(rest);
        searchFrom = 0;
    }
}

void SysexJoiner::reset()
{
    open_.clear();
}

QList<QByteArray> SysexJoiner::feedFor(const QString& destination, const QByteArray& packet)
{
    if (destination != destination_) {
        reset();
        destination_ = destination;
    }
    return feed(packet);
}
