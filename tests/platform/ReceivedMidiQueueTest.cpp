// The queue between the MIDI service's thread and the main thread: order, one
// call per run, and its bound under a flood of NRPNs.

#include "platform/ReceivedMidiQueue.h"
#include "support/NrpnPackets.h"

#include <QList>
#include <QMap>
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

// The parameters a receiver sets from the messages taken, in order, read as
// the program's input filter reads them: controllers 99, 98 and 6 stay in
// force until the next of their number, on whatever channel, and each 38 sets
// a parameter.
QList<QPair<int, int>> applied(const QList<QByteArray>& messages)
{
    QList<QPair<int, int>> out;
    fixture::NrpnReader reader;
    for (const QByteArray& m : messages)
        reader.read(m, [&out](int number, int value) { out.append({number, value}); });
    return out;
}

// What went into a queue, parameter by parameter, and what came out of it.
struct Flow {
    ReceivedMidiQueue queue;
    QMap<int, QList<int>> sent;
    QList<QByteArray> taken;

    void send(int number, int value, bool oneMessage = false)
    {
        for (const QByteArray& m : nrpn(number, value, oneMessage))
            queue.add(m);
        sent[number].append(value);
    }
    void take(int messages)
    {
        QByteArray m;
        unsigned tag = 0;
        for (int k = 0; k < messages && queue.take(m, tag); ++k)
            taken << m;
    }
    void takeAll() { taken += ::takeAll(queue); }
    void fill(int firstNumber)
    {
        for (int number = firstNumber; queue.size() < ReceivedMidiQueue::LIMIT; ++number)
            send(number, number % 16384);
    }

    // No parameter was set to a value never sent for it, and those given
    // (all when none is) got the last value sent for them.
    void expectNothingTornAndTheLastValues(QList<int> mustArrive = {}) const
    {
        QMap<int, int> last;
        for (const auto& [number, value] : applied(taken)) {
            EXPECT_TRUE(sent.value(number).contains(value))
                << "parameter " << number << " set to " << value << ", which was never sent for it";
            last[number] = value;
        }
        if (mustArrive.isEmpty())
            mustArrive = sent.keys();
        for (const int number : mustArrive) {
            ASSERT_TRUE(sent.contains(number));
            EXPECT_EQ(last.value(number, -1), sent[number].last()) << "parameter " << number;
        }
    }
};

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

// The queue at its limit with NRPNs of five parameters, and one message more:
// of each parameter its last value sent is left, and nothing else of it.
TEST(ReceivedMidiQueue, AtItsLimitOnlyTheLastValueOfEachParameterIsLeft)
{
    for (const bool oneMessage : {false, true}) {
        SCOPED_TRACE(oneMessage ? "one message per NRPN" : "four messages per NRPN");
        Flow flow;
        for (int step = 0; flow.queue.size() < ReceivedMidiQueue::LIMIT; ++step) {
            ASSERT_LT(step, int(4 * ReceivedMidiQueue::LIMIT)) << "the queue never filled";
            flow.send(300 + step % 5, (step * 37) % 16384, oneMessage);
        }
        flow.queue.add(cc(7, 1));
        flow.takeAll();
        ASSERT_FALSE(flow.taken.isEmpty());
        EXPECT_EQ(flow.taken.last(), cc(7, 1));
        QMap<int, QList<int>> received;
        for (const auto& [number, value] : applied(flow.taken))
            received[number].append(value);
        for (int number = 300; number < 305; ++number)
            EXPECT_EQ(received.value(number), QList<int>{flow.sent[number].last()}) << "parameter " << number;
        EXPECT_EQ(received.size(), 5);
    }
}

// A full queue of NRPNs that nothing can be coalesced with: an NRPN is never
// torn, whatever the main thread takes between its controllers, and the
// newest change of each parameter arrives.
TEST(ReceivedMidiQueue, AFullQueueKeepsOrDropsAnNrpnWhole)
{
    // The queue full of whole NRPNs, then one more whose selection comes
    // while no entry is free, with the main thread taking messages after
    // the given number of its controllers.
    for (const int takenAfter : {1, 2}) {
        SCOPED_TRACE(takenAfter == 1 ? "messages taken between its 99 and its 98"
                                     : "messages taken between its 98 and its 6");
        Flow flow;
        flow.fill(524);
        ASSERT_EQ(flow.queue.size(), ReceivedMidiQueue::LIMIT) << "the queue is full";
        const QList<QByteArray> last = nrpn(0, 0);
        for (int k = 0; k < 4; ++k) {
            if (k == takenAfter)
                flow.take(3);
            flow.queue.add(last[k]);
        }
        flow.sent[0].append(0);
        flow.takeAll();
        flow.expectNothingTornAndTheLastValues();
    }
    {
        SCOPED_TRACE("far more parameters than the queue holds: the oldest give way");
        Flow flow;
        const int count = int(ReceivedMidiQueue::LIMIT) + 500;
        for (int number = 0; number < count; ++number)
            flow.send(number, (number * 7) % 16384, number % 3 == 0);
        EXPECT_LE(flow.queue.size(), ReceivedMidiQueue::LIMIT);
        flow.takeAll();
        QList<int> newest;
        for (int number = count - 100; number < count; ++number)
            newest << number;
        flow.expectNothingTornAndTheLastValues(newest);
    }
}

// A data entry sent alone (controllers 6 and 38, no new selection) belongs to
// the NRPN before it: when that NRPN gives way in a full queue, the data entry
// still sets the parameter it was sent for. The NRPN before that one selects
// another parameter with another 99 (9 against 389 = 3 * 128 + 5), so that
// each of the two controllers of the selection must travel on.
TEST(ReceivedMidiQueue, ADataEntryAloneKeepsItsParameterWhenTheNrpnBeforeItGivesWay)
{
    const auto dataEntry = [](Flow& flow, int number, int value) {
        flow.queue.add(cc(6, value / 128));
        flow.queue.add(cc(38, value % 128));
        flow.sent[number].append(value);
    };
    {
        SCOPED_TRACE("the NRPN gives way to the data entry");
        Flow flow;
        flow.send(9, 7);
        flow.send(389, 1);
        dataEntry(flow, 389, 2);
        flow.fill(1000);
        flow.queue.add(cc(7, 1));
        flow.takeAll();
        flow.expectNothingTornAndTheLastValues();
    }
    {
        SCOPED_TRACE("the NRPN gives way to a newer one of its parameter");
        Flow flow;
        flow.send(9, 7);
        flow.send(389, 1);
        dataEntry(flow, 389, 2);
        flow.fill(1000);
        flow.take(4); // the first NRPN is applied already
        flow.send(389, 3);
        flow.queue.add(cc(7, 1));
        flow.takeAll();
        flow.expectNothingTornAndTheLastValues();
    }
}

// The bytes taken are those that came: a whole NRPN that waited is taken as the
// four messages it was sent as, and the other messages keep their places.
TEST(ReceivedMidiQueue, WhatWaitsIsTakenAsItCame)
{
    ReceivedMidiQueue queue;
    QList<QByteArray> sent;
    for (const QByteArray& m : nrpn(300, 5) + QList<QByteArray>{cc(7, 1)} + nrpn(301, 6, true) + nrpn(302, 7, false, 3)
                                   + QList<QByteArray>{cc(99, 2)}) {
        queue.add(m);
        sent << m;
    }
    EXPECT_EQ(takeAll(queue), sent);
}
