// The operating-system update without its windows: which files are updates,
// the time the instrument is given, and the transmission from "Start" to the
// device inquiry, on the simulated instrument, step by step with the clock
// in the test's hand.

#include "support/MidiFixture.h"

#include "core/setup/OSUpdateSender.h"
#include "core/setup/OS_Update_Module.h"
#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace {

// Messages of the given lengths (F0, ZOR's maker id, data bytes, F7), one
// after the other.
QByteArray updateFile(std::initializer_list<int> lengths)
{
    QByteArray file;
    int seed = 0;
    for (int length : lengths) {
        file.append(hex("F0 01"));
        for (int k = 0; k < length - 3; ++k)
            file.append(char((seed++ * 37) & 0x7F));
        file.append(char(0xF7));
    }
    return file;
}

TEST(UpdateFile, IsOneOrMoreCompleteSystemExclusiveMessages)
{
    struct Case {
        QByteArray bytes;
        const char* problem; // empty: accepted
    };
    const Case cases[] = {
        {hex("F0 01 F7"), ""},
        {hex("F0 01 00 02 7F F7 F0 01 F7"), ""},
        {updateFile({300, 5, 1000}), ""},
        {hex("F0 01 25 10 00 F7 F0 01 24 02 00 00 F7"), ""}, // another request; no instrument of the family
        {QByteArray(), "the file is empty"},
        {hex("F0 F7"), "the message at byte 1 carries no maker id"},
        {hex("F0 41 10 42 12 40 F7"), "the message at byte 1 is from another maker (maker id 41 hex, not ZOR's 01)"},
        {hex("F0 01 F7 F0 7E 7F 06 01 F7"), "the message at byte 4 is from another maker (maker id 7E hex, not ZOR's 01)"},
        {hex("F0 01 25 02 00 05 11 22 F7"), "the message at byte 1 is a program dump of the Vazur Avizoru"},
        {hex("F0 01 25 10 00 F7 F0 01 27 02 00 00 F7"), "the message at byte 7 is a program dump of the Viviz Izirodir"},
        {hex("F0 01 27 03 11 F7"), "the message at byte 1 is an edit-buffer dump of the Viviz Izirodir"},
        {hex("F0 01 25 0F 0C 00 F7"), "the message at byte 1 is a global settings dump of the Vazur Avizoru"},
        {QByteArray("Version 2.1 release notes\n"), "byte 1 (56 hex) does not start a system-exclusive message"},
        {hex("F0 01 25 F7 0A"), "byte 5 (0A hex) follows the end of a message but starts none"},
        {hex("F0 01 90 3C F7"), "byte 3 (90 hex) inside a system-exclusive message is no data byte"},
        {hex("F0 01 F0 02 F7"), "byte 3 (F0 hex) inside a system-exclusive message is no data byte"},
        {hex("F0 01 02 03"), "the last message is cut short (the file does not end with F7)"},
        {hex("F7"), "byte 1 (F7 hex) does not start a system-exclusive message"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OS_Update_Module::CheckUpdateFile(c.bytes), QString::fromLatin1(c.problem)) << c.bytes.toHex().constData();
}

TEST(UpdateFile, TheInstrumentIsGivenWholeSecondsOf352MicrosecondsPerByte)
{
    const std::pair<long long, long long> cases[] = {
        {0, 0}, {9, 0}, {2840, 0}, {2841, 1}, {5681, 1}, {5682, 2}, {100000, 35}, {102400, 36},
    };
    for (const auto& [n, seconds] : cases)
        EXPECT_EQ(OS_Update_Module::TargetSeconds(n), seconds) << n;
    EXPECT_EQ(OS_Update_Module::LoadedText(2841), QStringLiteral("Loaded 2841 bytes."));
}

class UpdateSending : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        synth.connectProgram();
        OS_Update_Module::OSUPDATETYPE = 0;
        Platform::setTicksSource([this] { return ticks; });
    }
    void TearDown() override { Platform::setTicksSource({}); }

    // Runs the packets one timer tick after another, as the event loop does;
    // returns the size of each packet and the pause that followed it.
    QList<QPair<int, int>> sendAll(OSUpdateSender& sender)
    {
        QList<QPair<int, int>> packets;
        while (sender.state() == OSUpdateSender::State::Sending) {
            EXPECT_TRUE(sender.TimerSlice->isActive());
            const int before = int(midi().sent().size());
            sender.TimerSlice_Action();
            if (int(midi().sent().size()) > before)
                packets.append({int(midi().sent().last().bytes.size()), sender.TimerSlice->interval()});
        }
        return packets;
    }

    static LoopbackMidiBackend& midi() { return TestEnvironment::midi(); }
    SimulatedInstrument synth;
    long long ticks = 0;
};

TEST_F(UpdateSending, SendsTheFileUnchangedInPacketsPausingAfterEachEndOfMessageThenWaitsAndAsks)
{
    // 300 + 212 bytes: the first packet ends in the middle of the first
    // message, the second exactly at the end of the second.
    const QByteArray file = updateFile({300, 212, 45});
    MIDI_Module::SYSEXSTR = file;
    OSUpdateSender sender;
    ASSERT_TRUE(sender.Event_Open());
    EXPECT_EQ(sender.Stat(), QStringLiteral("---")) << "a file just read keeps the dashes";

    sender.StartCom_Action();
    EXPECT_EQ(sender.state(), OSUpdateSender::State::Armed);
    EXPECT_EQ(sender.Stat(), QStringLiteral("Transmitting OS... DO NOT TURN OFF POWER! "));
    EXPECT_TRUE(sender.Busy());
    EXPECT_TRUE(sender.Timer1->isActive());
    EXPECT_EQ(sender.Timer1->interval(), 500);
    EXPECT_TRUE(midi().sent().isEmpty()) << "nothing before Timer1";

    sender.Timer1_Action();
    EXPECT_EQ(sender.TimerSlice->interval(), 0);
    const auto packets = sendAll(sender);
    EXPECT_EQ(packets, (QList<QPair<int, int>>{{256, 0}, {256, 50}, {45, 50}}));
    EXPECT_EQ(midi().sentBytes(), file);
    synth.deliver();
    EXPECT_EQ(synth.sysex.join(), file) << "byte for byte at the instrument";
    EXPECT_EQ(synth.sysex.size(), 3);
    EXPECT_TRUE(pauses().isEmpty()) << "no blocking pause";

    // 557 bytes: no wait for the instrument, TimerE at once.
    EXPECT_EQ(sender.state(), OSUpdateSender::State::Settling);
    EXPECT_FALSE(sender.TimerWait->isActive());
    EXPECT_TRUE(sender.TimerE->isActive());
    EXPECT_EQ(sender.TimerE->interval(), 2000);
    sender.TimerE_Action();
    EXPECT_EQ(sender.state(), OSUpdateSender::State::Done);
    EXPECT_EQ(midi().sent().last().bytes, hex("F0 7E 7F 06 01 F7")) << "the device inquiry";
}

TEST_F(UpdateSending, WaitsWhatRemainsOfTheInstrumentsWholeSecondsCountedFromTheSecondTheSendBegan)
{
    struct Case {
        int bytes;
        long long startTick;
        long long endTick;
        int waitMs; // 0: none
    };
    const Case cases[] = {
        {2841, 0, 0, 1000},   // one second, none of it gone
        {2841, 59, 61, 0},    // began late in a second: that second counts
        {8000, 30, 100, 1000}, // two seconds, one gone
        {100000, 0, 20 * 60, 15000},
        {100000, 0, 40 * 60, 0},
    };
    for (const Case& c : cases) {
        MIDI_Module::SYSEXSTR = updateFile({c.bytes});
        OSUpdateSender sender;
        sender.Event_Open();
        sender.StartCom_Action();
        ticks = c.startTick;
        sender.Timer1_Action();
        ticks = c.endTick;
        sendAll(sender);
        EXPECT_EQ(sender.TimerWait->isActive(), c.waitMs > 0) << c.bytes << " " << c.startTick;
        if (c.waitMs > 0) {
            EXPECT_EQ(sender.TimerWait->interval(), c.waitMs) << c.bytes << " " << c.startTick;
            EXPECT_FALSE(sender.TimerE->isActive());
            sender.TimerWait_Action();
        }
        EXPECT_TRUE(sender.TimerE->isActive());
        EXPECT_TRUE(sender.Busy());
    }
}

TEST_F(UpdateSending, TypeOneSendsTheLoadedBytesTwiceAndNothingLoadedIsRefused)
{
    OSUpdateSender empty;
    EXPECT_FALSE(empty.Event_Open()) << "nothing loaded";

    const QByteArray file = updateFile({20});
    MIDI_Module::SYSEXSTR = file;
    OS_Update_Module::OSUPDATETYPE = 1;
    OSUpdateSender sender;
    ASSERT_TRUE(sender.Event_Open());
    EXPECT_EQ(sender.Stat(), QStringLiteral("Loaded 20 bytes."));
    sender.StartCom_Action();
    sender.Timer1_Action();
    sendAll(sender);
    sender.TimerE_Action();
    EXPECT_EQ(sender.state(), OSUpdateSender::State::Ready) << "ready for the second time";
    EXPECT_EQ(OS_Update_Module::OSUPDATETYPE, 2);
    EXPECT_EQ(sender.Stat(), QStringLiteral("Loaded 20 bytes."));
    EXPECT_EQ(midi().sentBytes(), file) << "no inquiry yet";

    sender.StartCom_Action();
    sender.Timer1_Action();
    sendAll(sender);
    sender.TimerE_Action();
    EXPECT_EQ(sender.state(), OSUpdateSender::State::Done);
    EXPECT_EQ(midi().sentBytes(), file + file + hex("F0 7E 7F 06 01 F7"));
}

TEST_F(UpdateSending, RunsOnTheEventLoopWithItsPauses)
{
    // The update's timers, the output's gaps and the instrument's clock run in
    // real time, as in the program.
    TestEnvironment::realTime(true);
    Platform::setTicksSource({});
    const QByteArray file = updateFile({256, 100, 256});
    MIDI_Module::SYSEXSTR = file;
    OSUpdateSender sender;
    sender.Event_Open();
    QElapsedTimer clock;
    clock.start();
    sender.StartCom_Action();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender.state() == OSUpdateSender::State::Done; }, 10000));
    const qint64 took = clock.elapsed();
    synth.deliver();
    EXPECT_EQ(synth.sysex.mid(0, 3).join(), file);
    // 500 ms, the packets with 50 ms after the first message and after the
    // last, then 2000 ms.
    EXPECT_GE(took, 500 + 50 + 50 + 2000);
    ASSERT_EQ(synth.sysexAt.size(), 4);
    EXPECT_GE(synth.sysexAt[1] - synth.sysexAt[0], 50) << "the pause after the first message";
    EXPECT_GE(synth.sysexAt[3] - synth.sysexAt[2], 2000 + 50) << "the inquiry after TimerE";
}

} // namespace
