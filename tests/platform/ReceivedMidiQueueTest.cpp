// The queue between the MIDI service's thread and the main thread: order, one
// call per run, and its bound under a flood of NRPNs.

#include "platform/ReceivedMidiQueue.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

QByteArray cc(int controller, int value, int channel = 0)
{
    const char bytes[] = {char(0xB0 + channel), char(controller), char(value)};
    return QByteArray(bytes, 3);
}

// An NRPN as the instrument sends it: four controllers, as four messages or one.
QList<QByteArray> nrpn(int number, int value, bool oneMessage = false, int channel = 0)
{
    const QList<QByteArray> parts{cc(99, number / 128, channel), cc(98, number % 128, channel),
                                  cc(6, value / 128, channel), cc(38, value % 128, channel)};
    if (!oneMessage)
        return parts;
    return {parts[0] + parts[1] + parts[2] + parts[3]};
}

QList<QByteArray> takeAll(ReceivedMidiQueue& queue)
{
    QList<QByteArray> out;
    QByteArray m;
    unsigned tag = 0;
    while (queue.take(m, tag))
        out << m;
    return out;
}

} // namespace

TEST(ReceivedMidiQueue, KeepsTheOrderAndAsksOncePerRun)
{
    ReceivedMidiQueue queue;
    EXPECT_TRUE(queue.add(cc(7, 1), 3));
    EXPECT_FALSE(queue.add(cc(7, 2), 3)) << "asked already";
    QByteArray m;
    unsigned tag = 0;
    ASSERT_TRUE(queue.take(m, tag));
    EXPECT_EQ(m, cc(7, 1));
    EXPECT_EQ(tag, 3u);
    EXPECT_EQ(takeAll(queue), QList<QByteArray>{cc(7, 2)});
    EXPECT_TRUE(queue.add(cc(7, 3))) << "emptied: the next run asks again";
}

// A knob swept while the main thread is busy: the queue stays within its bound,
// the newest value of every parameter is kept, and everything else keeps its
// order around them.
TEST(ReceivedMidiQueue, AFloodOfNrpnsKeepsTheNewestValueOfEachParameterWithinTheBound)
{
    for (const bool oneMessage : {false, true}) {
        SCOPED_TRACE(oneMessage ? "one message per NRPN" : "four messages per NRPN");
        ReceivedMidiQueue queue;
        queue.add(cc(7, 100));
        std::size_t largest = 0;
        for (int step = 0; step < 20000; ++step) {
            for (const QByteArray& m : nrpn(300 + step % 5, step % 16384, oneMessage))
                queue.add(m);
            if (step == 10000)
                queue.add(cc(10, 64));
            largest = std::max(largest, queue.size());
        }
        EXPECT_LE(largest, ReceivedMidiQueue::LIMIT);
        const QList<QByteArray> taken = takeAll(queue);
        ASSERT_FALSE(taken.isEmpty());
        EXPECT_EQ(taken.first(), cc(7, 100));
        EXPECT_TRUE(taken.contains(cc(10, 64)));
        // The last NRPN of each parameter is the last of the flood.
        QList<QByteArray> tail;
        for (int step = 19995; step < 20000; ++step)
            tail += nrpn(300 + step % 5, step % 16384, oneMessage);
        EXPECT_EQ(taken.mid(taken.size() - tail.size()), tail);
    }
}

// Messages that are no NRPNs of one parameter cannot be coalesced: beyond the
// bound the newest are dropped, and the queue takes messages again once the
// main thread has taken some.
TEST(ReceivedMidiQueue, BeyondTheBoundWhatCannotBeCoalescedIsDropped)
{
    ReceivedMidiQueue queue;
    for (std::size_t k = 0; k < ReceivedMidiQueue::LIMIT + 100; ++k)
        queue.add(cc(7, int(k % 128), int(k / 128 % 16)));
    EXPECT_EQ(queue.size(), ReceivedMidiQueue::LIMIT);
    QByteArray m;
    unsigned tag = 0;
    ASSERT_TRUE(queue.take(m, tag));
    EXPECT_EQ(m, cc(7, 0, 0));
    queue.add(cc(1, 1));
    EXPECT_EQ(queue.size(), ReceivedMidiQueue::LIMIT);
    EXPECT_EQ(takeAll(queue).last(), cc(1, 1));
}
