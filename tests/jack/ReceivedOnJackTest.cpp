// What the program takes in over the real MIDI path when the instrument's side
// misbehaves: a system-exclusive message that runs on, and a flood of NRPNs
// while the program is busy.

#include "support/JackFixture.h"

#include "core/midi/Program_Module.h"
#include "platform/ReceivedMidiQueue.h"
#include "platform/RtMidiBackend.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

using ReceivedOnJack = OnJack;

// A message far longer than any the instrument sends, sent in events as a
// flood would come: it is dropped where it arrives, and the dump after it is
// taken as usual.
TEST_F(ReceivedOnJack, AMessageLongerThanTheInstrumentsLongestIsDroppedWhereItArrives)
{
    Instrument instrument;
    connectInstrument();
    ASSERT_TRUE(rt->clientOpen());
    qsizetype longest = 0;
    QObject::connect(rt, &MidiBackend::received,
                     [&](int, const QByteArray& bytes) { longest = std::max(longest, bytes.size()); });

    instrument.send(hex("F0 01 25 02"));
    for (int k = 0; k < 100; ++k) {
        instrument.send(QByteArray(1000, '\x11'));
        QThread::msleep(2); // lets the instrument's side pass it on: its buffer holds a few of these
    }
    instrument.send(hex("F7"));
    const QByteArray block = build::Block::pattern(3, 7);
    instrument.send(build::programDump(block, 0x25, 1, 7));
    ASSERT_TRUE(waitFor([&] { return Declaration_Module::ZUV_PROG[1][7]->GetData() == block; }, 5000))
        << "the dump after it was not taken";
    EXPECT_LE(longest, MidiBackend::RECEIVED_SYSEX_LIMIT);
}

// While the program's main thread is busy, the instrument sends thousands of
// NRPNs for five parameters: what waits for the main thread stays within the
// bound, and the newest value of each parameter arrives.
TEST_F(ReceivedOnJack, AFloodOfNrpnsWhileTheProgramIsBusyWaitsWithinTheBound)
{
    Instrument instrument;
    connectInstrument();
    ASSERT_TRUE(rt->clientOpen());
    int delivered = 0;
    QObject::connect(rt, &MidiBackend::received, [&](int, const QByteArray&) { ++delivered; });

    auto nrpn = [](int number, int value) {
        const char bytes[] = {char(0xB0), 99, char(number / 128), char(0xB0), 98, char(number % 128),
                              char(0xB0), 6,  char(value / 128),  char(0xB0), 38, char(value % 128)};
        return QByteArray(bytes, 12);
    };
    // The main thread takes nothing meanwhile: it only sends.
    const int count = int(ReceivedMidiQueue::LIMIT) * 4;
    for (int k = 0; k < count; ++k) {
        instrument.send(nrpn(300 + k % 5, k % 128));
        if (k % 100 == 99)
            QThread::msleep(10); // lets the instrument's side pass them on
    }
    instrument.send(nrpn(310, 77)); // the last
    ASSERT_TRUE(waitFor(
        [&] {
            return MIDI_Module::PAR_MSB * 128 + MIDI_Module::PAR_LSB == 310 && MIDI_Module::VAL_LSB == 77;
        },
        10000))
        << "the last NRPN did not arrive";
    // Each parameter's older NRPNs waited as one: far fewer were handed on
    // than were sent.
    EXPECT_LT(delivered, count / 2);
}

} // namespace
