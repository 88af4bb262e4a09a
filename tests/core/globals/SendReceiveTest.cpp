// Sending a global changed by the user, and applying a global NRPN received
// from the instrument.

#include "GlobalsFixture.h"

#include "core/setup/ParameterDispatch.h"

#include <QTest>
#include <QTimer>

namespace {

struct Sent {
    long long index, nrpn; // -1: only stored
};

// Received NRPNs are applied through the dispatcher's timer, so a test has to wait here between
// deliver() and its checks. qWaitFor keeps the event loop running, which lets the timer fire, and
// gives up after a second. A failed ASSERT leaves only this helper; the calling test goes on.
void waitForDispatch()
{
    ASSERT_TRUE(QTest::qWaitFor([] { return !ParameterDispatch::instance().PArMIDITimer->isActive(); }, 1000));
}

} // namespace

class GlobalsSend : public GlobalsFixture {};

TEST_F(GlobalsSend, EachControlSendsExactlyTheInstrumentsNrpnOnTheCurrentChannel)
{
    // Index 2, the channel, is missing from all three tables because changing it can also move
    // MIDI_CH, which would upset the channel expected for the entries after it. It has its own
    // test below.
    const std::vector<Sent> desktop = {{0, 384},  {1, 385},  {3, 388},  {4, 390},  {5, 391},  {6, 394},
                                       {7, 395},  {8, 405},  {9, 406},  {14, 396}, {20, 403}, {21, 392},
                                       {10, -1},  {11, -1},  {12, -1},  {13, -1},  {15, -1},  {16, -1}};
    // The same index can have another number on another model: index 8 is 405 on the Desktop but
    // 406 here, and index 9 is 406 there but 387 here.
    const std::vector<Sent> keyboard = {{0, 384},  {1, 385},  {3, 388},  {4, 390},  {5, 391},  {6, 394},
                                        {7, 395},  {8, 406},  {9, 387},  {10, 389}, {11, 400}, {12, 404},
                                        {13, 397}, {14, 396}, {15, 393}, {16, 399}, {17, 398}, {20, 403},
                                        {18, -1},  {19, -1},  {21, -1}};
    const std::vector<Sent> x4 = {{0, 384},  {1, 385},  {3, 388},  {4, 390},  {5, 391},  {6, 394},  {7, 395},
                                  {8, 406},  {9, 387},  {10, 389}, {11, 400}, {12, 404}, {13, 397}, {14, 396},
                                  {15, 393}, {16, 399}, {17, 398}, {18, 414}, {19, -1},  {20, -1},  {21, -1},
                                  {22, -1},  {23, -1},  {24, -1}};
    struct Case {
        long long model;
        const std::vector<Sent>& table;
    };
    for (const Case& c : {Case{37, desktop}, Case{39, keyboard}, Case{41, x4}}) {
        selectModel(c.model);
        Key_Piano_Module::MIDI_CH = 5;
        for (const Sent& s : c.table) {
            SCOPED_TRACE(QStringLiteral("model %1 index %2").arg(c.model).arg(s.index).toStdString());
            TestEnvironment::midi().clearSent();
            // Gives 1, 2 or 3 and never 0, so a stored value differs from the zeroed block and
            // neighbouring indexes differ from each other: index 4 gets 2, index 5 gets 3.
            const long long value = 1 + s.index % 3;
            PGlobals_Module::UserChange(s.index, value);
            EXPECT_EQ(PGlobals_Module::MAIN_PAR[s.index], value);
            // An index without a number must still reach the block, checked just above, while no
            // message at all goes out.
            EXPECT_EQ(sentMessages(), s.nrpn < 0 ? QStringList() : nrpnMessages(s.nrpn, value, 5));
        }
    }
    EXPECT_TRUE(view.calls.isEmpty()) << "the control already shows the user's value";
}

TEST_F(GlobalsSend, TheFineTuneAtSeventyFiveGoesOutAsTheInstrumentsFourNrpnMessages)
{
    PGlobals_Module::UserChange(1, 75);
    // Number and value are each split into 7-bit halves, high half first: 385 = 3 * 128 + 1 gives
    // 63 03 and 62 01, and 75 = 0 * 128 + 75 gives 06 00 and 26 4B. B0 is a controller message on
    // channel 0.
    EXPECT_EQ(sentMessages(), (QStringList{"B0 63 03", "B0 62 01", "B0 06 00", "B0 26 4B"}));
    // The instrument takes it as its fine tune.
    synth.deliver();
    EXPECT_EQ(synth.globals[1], 75);
}

TEST_F(GlobalsSend, NothingIsSentWhileReceivedDataIsAppliedNorForAPopUpWithoutARow)
{
    {
        // The inner scope releases the guard before the next call, so the row of -1 has to be
        // refused on its own account. Neither call may store anything either, hence the 0 at the
        // end.
        Declarations::GonotGuard gonot;
        PGlobals_Module::UserChange(4, 1);
    }
    PGlobals_Module::UserChange(4, -1);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[4], 0);
}

TEST_F(GlobalsSend, ChoosingAChannelOnTheDesktopSendsItOnTheOldChannelThenTalksOnTheNewOne)
{
    Key_Piano_Module::MIDI_CH = 2;
    PGlobals_Module::UserChange(2, 5);
    // The message has to leave before MIDI_CH moves: it goes out on 2, and only then does value 5
    // become program channel 4.
    EXPECT_EQ(sentMessages(), nrpnMessages(386, 5, 2));
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[2], 5);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 4);

    TestEnvironment::midi().clearSent();
    PGlobals_Module::UserChange(1, 50);
    EXPECT_EQ(sentMessages(), nrpnMessages(385, 50, 4));

    // The MIDI setup window's selector takes the same road.
    TestEnvironment::midi().clearSent();
    // Value 0 also ends on program channel 0, the same as value 1 would, so the mapping is not a
    // plain subtraction.
    PGlobals_Module::MAIN_ParameterDK(2, 0);
    EXPECT_EQ(sentMessages(), nrpnMessages(386, 0, 4));
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 0);

    // A value that is no channel goes out as it is, and the program stays where it is.
    TestEnvironment::midi().clearSent();
    // The step before left the program on channel 0, so that is where these messages are expected.
    PGlobals_Module::MAIN_ParameterDK(2, 17);
    EXPECT_EQ(sentMessages(), nrpnMessages(386, 17, 0));
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 0);
}

class GlobalsReceive : public GlobalsFixture {};

TEST_F(GlobalsReceive, EachModelMapsItsOwnNumbersBackAndDropsTheRest)
{
    struct Case {
        long long model, nrpn, index; // index -1: dropped
    };
    // Receiving is not the mirror image of sending: the Desktop sends index 20 as 403, yet drops
    // 403 when it comes in. Several dropped numbers are valid on another model, such as 387 and
    // 414.
    const Case cases[] = {
        {37, 384, 0},  {37, 386, 2},  {37, 392, 21}, {37, 396, 14}, {37, 405, 8},  {37, 406, 9},
        {37, 403, -1}, {37, 387, -1}, {37, 389, -1}, {37, 414, -1}, {37, 383, -1}, {37, 900, -1},
        {39, 387, 9},  {39, 389, 10}, {39, 393, 15}, {39, 397, 13}, {39, 398, 17}, {39, 399, 16},
        {39, 400, 11}, {39, 403, 20}, {39, 404, 12}, {39, 406, 8},  {39, 405, -1}, {39, 392, -1},
        {39, 414, -1}, {41, 414, 18}, {41, 403, -1}, {41, 405, -1}, {41, 406, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("model %1 NRPN %2").arg(c.model).arg(c.nrpn).toStdString());
        selectModel(c.model);
        PGlobals_Module::MAIN_PAR.fill(0);
        {
            // Received values are applied under this guard, which keeps UserChange from sending;
            // the check after the loop relies on nothing having gone out.
            Declarations::GonotGuard gonot;
            if (c.model == 37)
                PGlobals_Module::MAIN_ParameterMapDK(c.nrpn, 1);
            else if (c.model == 39)
                PGlobals_Module::MAIN_ParameterMapKB(c.nrpn, 1);
            else
                PGlobals_Module::MAIN_ParameterMapX4(c.nrpn, 1);
        }
        // With index -1 no k matches, so a dropped number must leave the whole block at 0.
        // Otherwise exactly one slot may hold the 1.
        for (int k = 0; k < PGlobals_Module::GLOBAL_COUNT; ++k)
            ASSERT_EQ(PGlobals_Module::MAIN_PAR[k], k == c.index ? 1 : 0) << k;
    }
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(GlobalsReceive, AReceivedValueIsShownOnlyWhileTheWindowIsOpenAndNeverSentBack)
{
    struct Case {
        long long nrpn, value;
        QStringList shown;
    };
    // The fine tune's label subtracts 50, so 75 reads "25", and a slider makes two calls where the
    // other controls make one. 403 has no Desktop index: it shows nothing, and the block check
    // below is skipped for it.
    const Case cases[] = {
        {385, 75, {"VS 1 = 75", "Qsp 1 = 25"}},
        {388, 3, {"qSc 3 = 3"}},
        {395, 1, {"qSk 7 = 1"}},
        {405, 1, {"qSc 8 = 1"}},
        // The hidden controls follow too.
        {396, 1, {"qSc 14 = 1"}},
        {392, 1, {"qSk 21 = 1"}},
        {403, 9, {}},
    };
    // The closed pass must come first, as nothing closes the window again within the test.
    for (bool open : {false, true}) {
        if (open)
            openWindow();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.nrpn);
            view.calls.clear();
            synth.sendNrpn(int(c.nrpn), int(c.value));
            synth.deliver();
            waitForDispatch();
            EXPECT_EQ(view.calls, open ? c.shown : QStringList());
            const long long index = PGlobals_Module::GlobalIndexDK(c.nrpn);
            if (index >= 0) {
                EXPECT_EQ(PGlobals_Module::MAIN_PAR[index], c.value);
            }
        }
    }
    EXPECT_FALSE(Declarations::GONOT);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(KeyboardGlobals, AReceivedChannelMovesTheProgramOnlyWhileTheWindowIsOpen)
{
    // The setup window counts as open from the start, so an empty selector list is due to the
    // closed globals window alone.
    MIDI_Module::Win_MIDI_IO = true;
    Key_Piano_Module::MIDI_CH = 9;
    synth.sendNrpn(386, 5);
    synth.deliver();
    waitForDispatch();
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[2], 5);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 9) << "the window is closed";
    EXPECT_TRUE(setup.channels.empty());

    openWindow();
    // openWindow() clears only the globals view's calls, so anything the selector was told on
    // opening is removed here.
    setup.channels.clear();
    struct Case {
        long long value, channel, row;
        std::vector<long long> selector;
    };
    // The order matters: 17 is no channel, so the program stays on the 15 that the case before it
    // set. The pop-up then shows no row (-1) and the selector is told nothing.
    const Case cases[] = {
        {5, 4, 5, {5}},
        {0, 0, 0, {0}},
        {16, 15, 16, {16}},
        {17, 15, -1, {}}, // stored for the display; the program keeps its channel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        setup.channels.clear();
        synth.sendNrpn(386, int(c.value));
        synth.deliver();
        waitForDispatch();
        EXPECT_EQ(PGlobals_Module::MAIN_PAR[2], c.value);
        EXPECT_EQ(Key_Piano_Module::MIDI_CH, c.channel);
        EXPECT_EQ(view.row[2], c.row);
        EXPECT_EQ(setup.channels, c.selector);
    }
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(KeyboardGlobals, ReceivedNumbersBeyondTheKeyboardsGlobalsAreDropped)
{
    openWindow();
    synth.sendNrpn(406, 1);
    synth.sendNrpn(405, 1);
    synth.sendNrpn(410, 1);
    synth.deliver();
    waitForDispatch();
    // 405 is the Desktop's number for index 8. Were it accepted here, a second "qSc 8 = 1" would
    // follow the one from 406, so the exact list matters.
    EXPECT_EQ(view.calls, QStringList{"qSc 8 = 1"});
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[8], 1);
    EXPECT_TRUE(sent().isEmpty());
}

class X4Globals : public GlobalsFixture {
protected:
    // The model passed here decides both what SetUp() selects and which instrument is simulated,
    // so the two agree.
    X4Globals() : GlobalsFixture(ModuleNew::MODEL_X4) {}
};

TEST_F(X4Globals, TheLatchModeTravelsAsNrpn414BothWays)
{
    openWindow();
    synth.sendNrpn(414, 1);
    synth.deliver();
    waitForDispatch();
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[18], 1);
    EXPECT_EQ(view.calls, QStringList{"qSc 18 = 1"});
    EXPECT_TRUE(sent().isEmpty());

    // This runs after the check that nothing was sent, so the four messages expected next can only
    // come from this change.
    PGlobals_Module::UserChange(18, 0);
    EXPECT_EQ(sentMessages(), nrpnMessages(414, 0, 0));
}
