/*
 * Exercises the in-memory MIDI service in both directions. Incoming packets are injected under a
 * source's name, wait until pending ones are delivered, and reach the receiver with the number of
 * the port connected to that source. Outgoing packets are recorded and passed to a listener,
 * provided a client is open and the destination is listed.
 */
#include "platform/LoopbackMidiBackend.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(LoopbackMidiBackend, DeliversInjectedPacketsInOrderToConnectedPortsOnly)
{
    auto& midi = TestEnvironment::midi();
    midi.addSource(QStringLiteral("Synth"));
    midi.addSource(QStringLiteral("Keys"));
    ASSERT_TRUE(midi.openClient(QStringLiteral("Zuvov Varnel")));
    midi.createInputPort(0, QStringLiteral("inport"));
    midi.createInputPort(1, QStringLiteral("inport"));
    // Port 1 exists but gets no source, so the packet from "Keys" has nowhere to go and two of the
    // three injected packets arrive.
    ASSERT_TRUE(midi.connectSource(0, midi.endpoints(MidiBackend::Sources).at(0)));

    QList<QPair<int, QByteArray>> got;
    QObject::connect(&midi, &MidiBackend::received,
                     [&](int port, const QByteArray& p) { got.append({port, p}); });
    midi.inject(QStringLiteral("Synth"), QByteArray("\xF0\x01", 2));
    midi.inject(QStringLiteral("Keys"), QByteArray("\x90\x3C\x40", 3));
    midi.inject(QStringLiteral("Synth"), QByteArray("\xF7", 1));
    EXPECT_TRUE(got.isEmpty()) << "delivery goes through the event loop";
    midi.deliverPending();

    ASSERT_EQ(got.size(), 2);
    // The two halves of the dump stay separate packets; nothing joins them here.
    EXPECT_EQ(got[0].second, QByteArray("\xF0\x01", 2));
    EXPECT_EQ(got[1].second, QByteArray("\xF7", 1));
    EXPECT_EQ(got[0].first, 0);
}

TEST(LoopbackMidiBackend, SendRecordsOnlyForListedDestinationsOfAnOpenClient)
{
    auto& midi = TestEnvironment::midi();
    midi.addDestination(QStringLiteral("Synth"));
    MidiEndpointInfo synth = midi.endpoints(MidiBackend::Destinations).at(0);
    EXPECT_FALSE(midi.send(synth, "x")) << "no client yet";
    midi.openClient(QStringLiteral("Zuvov Varnel"));
    QByteArray heard;
    midi.setListener(QStringLiteral("Synth"), [&](const QByteArray& p) { heard += p; });
    EXPECT_TRUE(midi.send(synth, QByteArray("\xB0\x07\x2C", 3)));
    EXPECT_FALSE(midi.send(MidiEndpointInfo{QStringLiteral("Gone"), {}, {}, {}}, "x"));
    // The two refused sends of "x" leave no trace in the record.
    EXPECT_EQ(midi.sentBytes(), QByteArray("\xB0\x07\x2C", 3));
    EXPECT_EQ(heard, midi.sentBytes());
}
