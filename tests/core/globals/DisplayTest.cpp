// The global settings display: what the window's controls show of the
// global block, and what showing never does.

#include "GlobalsFixture.h"

#include <QTest>

class GlobalsDisplay : public GlobalsFixture {};

TEST_F(GlobalsDisplay, OpeningBeforeAnyDumpShowsTheZeroValuesOfEachModelInIndexOrder)
{
    // The order counts, as the whole list is compared. A slider is followed by its label, which
    // shows the value less an offset: 0 - 12 = -12 for index 0.
    const QStringList common = {"VS 0 = 0", "Qsp 0 = -12", "VS 1 = 0", "Qsp 1 = -50", "qSc 2 = 0",
                                "qSc 3 = 0", "qSc 4 = 0", "qSc 5 = 0", "qSk 6 = 0", "qSk 7 = 0",
                                "qSc 8 = 0", "qSc 9 = 0"};
    const QStringList keyboard = common
                               + QStringList{"qSk 10 = 0", "qSc 11 = 0", "qSc 12 = 0", "qSc 13 = 0", "qSc 14 = 0",
                                             "qSk 15 = 0", "qSc 16 = 0", "qSc 17 = 0"};
    struct Case {
        long long model;
        QStringList calls;
    };
    // Indices 10 to 17 are missing for 37. Model 39 goes from 17 to 20, whereas 41 shows 18 and
    // then 21 to 24.
    const Case cases[] = {
        {37, common},
        {39, keyboard + QStringList{"VS 20 = 0", "Qsp 20 = -14"}},
        {41, keyboard + QStringList{"qSc 18 = 0", "VS 21 = 0", "Qsp 21 = -14", "VS 22 = 0", "Qsp 22 = -14",
                                    "VS 23 = 0", "Qsp 23 = -14", "VS 24 = 0", "Qsp 24 = -14"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        selectModel(c.model);
        // Starts away from 0, so that opening the window visibly moves the channel.
        Key_Piano_Module::MIDI_CH = 9;
        view.calls.clear();
        PGlobals_Module::WindowOpened();
        EXPECT_EQ(view.calls, c.calls);
        EXPECT_TRUE(Declaration_Module::Win_Main);
        // The flag is down again once the window has opened; the display routines rely on it.
        EXPECT_FALSE(Declarations::GONOT);
        EXPECT_EQ(Key_Piano_Module::MIDI_CH, 0) << "\"All Channels\" talks on the first channel";
        PGlobals_Module::WindowClosed();
        EXPECT_FALSE(Declaration_Module::Win_Main);
    }
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(GlobalsDisplay, ValueLabelsShowTheStoredValueMinusTheOffsetAndSlidersStayInRange)
{
    selectModel(ModuleNew::MODEL_KEYBOARD);
    struct Case {
        long long index, value, position;
        const char* label;
    };
    // The offsets are 12, 50 and 14. A stored 30 at index 0 puts the slider at its end, 24, while
    // the label reads 30 - 12 = 18.
    const Case cases[] = {
        {0, 0, 0, "-12"},   {0, 12, 12, "0"},    {0, 24, 24, "12"},
        {1, 50, 50, "0"},   {1, 100, 100, "50"}, {20, 0, 0, "-14"},
        {20, 28, 28, "14"},
        // Beyond the slider: it stands at its end, the label tells what is stored.
        {0, 30, 24, "18"},  {1, 255, 100, "205"}, {20, 29, 28, "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("index %1 value %2").arg(c.index).arg(c.value).toStdString());
        PGlobals_Module::MAIN_PAR[c.index] = c.value;
        PGlobals_Module::WindowOpened();
        EXPECT_EQ(view.slider[c.index], c.position);
        EXPECT_EQ(view.label[c.index], QString::fromLatin1(c.label));
        // Limiting the slider must not write the limited value back to the block.
        EXPECT_EQ(PGlobals_Module::MAIN_PAR[c.index], c.value);
    }
}

TEST_F(GlobalsDisplay, PopUpsShowNoRowAndBoxesStayUntickedForValuesTheyDoNotHave)
{
    selectModel(ModuleNew::MODEL_KEYBOARD);
    struct Case {
        long long index, value, shown; // shown: the row, or the box ticked (1) or not (0)
    };
    // A value is its own row number as long as the pop-up has that row, and -1 otherwise: index 3
    // ends at row 3. A box is ticked by exactly 1, so 2 and 255 leave it empty.
    const Case cases[] = {
        {3, 3, 3},  {3, 4, -1}, {9, 6, 6}, {9, 7, -1}, {14, 5, 5}, {16, 200, -1},
        {6, 1, 1},  {6, 0, 0},  {6, 2, 0}, {15, 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("index %1 value %2").arg(c.index).arg(c.value).toStdString());
        PGlobals_Module::MAIN_PAR[c.index] = c.value;
        PGlobals_Module::WindowOpened();
        // The table tells which kind of control the index has, and so which record of the view to
        // read.
        if (PGlobals_Module::TableKB()[c.index].control == PGlobals_Module::GlobalControl::CheckBox)
            EXPECT_EQ(view.ticked[c.index], c.shown == 1);
        else
            EXPECT_EQ(view.row[c.index], c.shown);
    }
}

TEST_F(GlobalsDisplay, TheChannelMovesTheProgramsChannelAndAnOpenSetupWindowsSelector)
{
    struct Case {
        long long value;
        bool setupOpen;
        long long channel; // the program's channel after
        long long row;
        std::vector<long long> selector;
    };
    // Stored values count from 1 with 0 for all channels, so 5 selects channel 4 and row 5. The
    // selector gets the stored value, and only while the setup window is open.
    const Case cases[] = {
        {0, true, 0, 0, {0}},
        {16, true, 15, 16, {16}},
        {5, true, 4, 5, {5}},
        {5, false, 4, 5, {}},
        // No channel: stored for the display, the program keeps its channel.
        {17, true, 7, -1, {}},
        {255, true, 7, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // No valid case leads to 7, so a 7 afterwards means that the channel was left alone.
        Key_Piano_Module::MIDI_CH = 7;
        MIDI_Module::Win_MIDI_IO = c.setupOpen;
        setup.channels.clear();
        PGlobals_Module::MAIN_PAR[2] = c.value;
        PGlobals_Module::WindowOpened();
        EXPECT_EQ(Key_Piano_Module::MIDI_CH, c.channel);
        EXPECT_EQ(view.row[2], c.row);
        EXPECT_EQ(setup.channels, c.selector);
        EXPECT_EQ(PGlobals_Module::MAIN_PAR[2], c.value);
    }
}

TEST_F(GlobalsDisplay, WithTheWindowClosedADumpChangesTheBlockOnly)
{
    Key_Piano_Module::MIDI_CH = 3;
    // The setup window is open on purpose: its selector stays untouched because the globals window
    // is closed.
    MIDI_Module::Win_MIDI_IO = true;
    QList<int> values(17, 0);
    values[2] = 9;
    synth.send(globalDump(0x25, values));
    synth.deliver();
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[2], 9);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 3);
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_TRUE(setup.channels.empty());

    // Without GONOT the display routines leave even an open window alone.
    Declaration_Module::Win_Main = true;
    PGlobals_Module::Display_MainDK();
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 3);
}

TEST_F(GlobalsDisplay, TheX4ShowsItsLatchModeAndBalanceTweaksButNotElementTwenty)
{
    selectModel(ModuleNew::MODEL_X4);
    for (int i = 18; i <= 24; ++i)
        PGlobals_Module::MAIN_PAR[i] = i - 17;
    PGlobals_Module::WindowOpened();
    EXPECT_EQ(view.row[18], 1);
    // count() is used because reading with [] would create the entry it looks for.
    EXPECT_FALSE(view.slider.count(20) || view.label.count(20)) << "element 20 is shown nowhere";
    for (int i = 21; i <= 24; ++i) {
        EXPECT_EQ(view.slider[i], i - 17);
        EXPECT_EQ(view.label[i], QString::number(i - 17 - 14));
    }
}

TEST_F(KeyboardGlobals, ShowingValuesNeverStoresOrSendsAnythingThoughTheControlsReportThem)
{
    // The controls raise their change events as real ones do, with the values
    // they end up showing (a clamped slider reports its end, not the stored value).
    view.echo = true;
    // Index 0 holds 30 and index 20 holds 40, both beyond their sliders' ends of 24 and 28.
    // Storing what the controls report would change them, so these two catch it.
    const std::array<long long, 21> stored = {30, 75, 3, 2, 1, 3, 1, 2, 1, 9, 1, 1, 2, 3, 5, 1, 3, 2, 7, 8, 40};
    std::copy(stored.begin(), stored.end(), PGlobals_Module::MAIN_PAR.begin());
    PGlobals_Module::WindowOpened();
    // Without a single call the checks below would pass for nothing.
    ASSERT_FALSE(view.calls.isEmpty());
    for (std::size_t k = 0; k < stored.size(); ++k)
        EXPECT_EQ(PGlobals_Module::MAIN_PAR[k], stored[k]) << k;
    EXPECT_TRUE(sent().isEmpty());

    // So does a received dump and a received NRPN shown in the open window.
    synth.globals = {};
    // Again beyond the slider's end, so the echo reports 24 while 30 must stay.
    synth.globals[0] = 30;
    synth.send(synth.globalDump());
    synth.sendNrpn(406, 1);
    synth.deliver();
    // Received parameters pass through a queue, so the checks wait up to a second for it to empty.
    ASSERT_TRUE(QTest::qWaitFor([] { return MIDI_Module::PRMC->Count == 0; }, 1000));
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[0], 30);
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[8], 1);
    EXPECT_EQ(view.row[8], 1);
    EXPECT_TRUE(sent().isEmpty());
}
