// The MIDI channel change of the Keyboard and x4.

#include "GlobalsFixture.h"

#include <QTest>
#include <QTimer>

namespace {

// Spells a control change as hex bytes: cc(10, 38, 3) is "BA 26 03". The channel counts from 0 and
// must be at most 15 to stay one digit.
QString cc(long long channel, int controller, long long value)
{
    return QStringLiteral("B%1 %2 %3")
        .arg(channel, 1, 16)
        .arg(controller, 2, 16, QLatin1Char('0'))
        .arg(value, 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

TEST_F(KeyboardGlobals, TheChannelChangeSendsTheInstrumentsChannelSweep)
{
    struct Case {
        long long n, before, after;
        QStringList expected;
    };
    // n = 3 from channel 0, spelled out.
    QStringList three = {"B0 63 03", "B0 62 02", "B0 06 00", "B0 26 03"};
    for (long long c = 0; c <= 3; ++c)
        three << cc(c, 6, 0) << cc(c, 38, 3);
    for (long long c = 3; c <= 15; ++c)
        three << cc(c, 6, 0) << cc(c, 38, 3);
    // The opening four go out on the old channel, 4, where the instrument still listens.
    QStringList zero = {"B4 63 03", "B4 62 02", "B4 06 00", "B4 26 00", "B0 06 00", "B0 26 00"};
    for (long long c = 0; c <= 15; ++c)
        zero << cc(c, 6, 0) << cc(c, 38, 0);
    // The first sweep already covers all 16 channels and nothing is left for a second: 4 + 32 =
    // 36.
    QStringList sixteen = {"B7 63 03", "B7 62 02", "B7 06 00", "B7 26 10"};
    for (long long c = 0; c <= 15; ++c)
        sixteen << cc(c, 6, 0) << cc(c, 38, 16);
    QStringList same = {"B0 63 03", "B0 62 02", "B0 06 00", "B0 26 01", "B0 06 00", "B0 26 01", "B1 06 00", "B1 26 01"};
    for (long long c = 1; c <= 15; ++c)
        same << cc(c, 6, 0) << cc(c, 38, 1);

    // n counts channels from 1 with 0 for all of them, while MIDI_CH counts from 0: 16 becomes 15,
    // and 0 becomes 0.
    const Case cases[] = {
        {3, 0, 2, three},
        {0, 4, 0, zero},
        {16, 7, 15, sixteen},
        {1, 0, 0, same}, // the channel already in use still sends everything
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        TestEnvironment::midi().clearSent();
        Key_Piano_Module::MIDI_CH = c.before;
        // A value that no case sends, so any write to the block would show.
        PGlobals_Module::MAIN_PAR[2] = 9;
        PGlobals_Module::UserChange(2, c.n); // the channel pop-up's road
        EXPECT_EQ(Key_Piano_Module::MIDI_CH, c.after);
        EXPECT_EQ(sentMessages(), c.expected);
        EXPECT_EQ(c.expected.size(), c.n == 16 ? 36 : 38);
        EXPECT_EQ(PGlobals_Module::MAIN_PAR[2], 9) << "the block waits for the instrument's word";
    }
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(KeyboardGlobals, TheInstrumentTakesTheNewChannelAndTheProgramTalksOnIt)
{
    PGlobals_Module::SetMidiChan(6);
    synth.deliver();
    EXPECT_EQ(synth.globals[2], 6);
    EXPECT_TRUE(synth.nrpns.contains(QPair<long long, long long>(386, 6)));
    TestEnvironment::midi().clearSent();
    PGlobals_Module::UserChange(0, 12);
    // Channel 6 is 5 when counted from 0, and the next parameter goes out on it.
    EXPECT_EQ(sentMessages(), nrpnMessages(384, 12, 5));
}

TEST_F(KeyboardGlobals, AValueThatIsNoChannelChangesNothing)
{
    Key_Piano_Module::MIDI_CH = 4;
    // 17 is the first number above the valid range of 0 to 16.
    for (long long n : {17LL, 127LL, -1LL}) {
        PGlobals_Module::SetMidiChan(n);
        EXPECT_EQ(Key_Piano_Module::MIDI_CH, 4) << n;
    }
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(KeyboardGlobals, TheSweepRunsToItsEndWithoutLettingOtherEventsIn)
{
    bool ranBetween = false;
    // A timer of zero fires as soon as events are processed, so it would run during the sweep if
    // the sweep gave way to the event loop.
    QTimer::singleShot(0, [&] { ranBetween = true; });
    PGlobals_Module::SetMidiChan(8);
    EXPECT_FALSE(ranBetween);
    EXPECT_EQ(sent().size(), 38);
    // Shows that the timer was only waiting, which gives the check above its meaning.
    QTest::qWait(1);
    EXPECT_TRUE(ranBetween);
}
