// What the instrument sends while no window is open: NRPNs, bank selects and
// program changes travel from the simulated instrument through the input
// filter, the queue and the dispatch into the edit buffer and the global
// settings, in the order they arrived, and nothing outside the program block
// is written or stops the traffic after it.

#include "support/MidiFixture.h"

#include "core/globals/PGlobals_Module.h"
#include "core/library/LibraryFiling.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Program_Module.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/MapModule.h"
#include "core/setup/ParameterDispatch.h"

#include "platform/Clock.h"
#include "support/LibrarianFixture.h"

#include <QTest>
#include <QTimer>

namespace {

ParameterDispatch& dispatch()
{
    return ParameterDispatch::instance();
}

class ReceivedDispatch : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        Program_Module::Cur_SBn = 0;
        Program_Module::Cur_SPr = 0;
        MIDI_Module::PAR_ON = MIDI_Module::Pending::Nothing;
        dispatch().PArMIDITimer->stop();
        PGlobals_Module::MAIN_PAR.fill(0);
        select(ModuleNew::MODEL_DESKTOP);
        // The clock stands still unless a test moves it.
        Platform::setMillisecondsSource([this] { return now; });
        synth.connectProgram();
    }

    void TearDown() override { Platform::setMillisecondsSource({}); }

    static void select(long long model)
    {
        ModuleNew::ZUVOV_MODEL = model;
        if (model == ModuleNew::MODEL_DESKTOP)
            MapModule::ZuvPamDK();
        else
            MapModule::ZuvPamKB();
        New_Fun_Module::Construct_MH();
    }

    // Delivers what the instrument sent and lets the dispatch timer fire.
    void settle()
    {
        synth.deliver();
        ASSERT_TRUE(QTest::qWaitFor([] { return !dispatch().PArMIDITimer->isActive(); }, 2000));
    }

    void programChange(int program)
    {
        const char bytes[] = {char(0xC0), char(program)};
        synth.send(QByteArray(bytes, 2));
    }
    void bankSelect(int bank)
    {
        const char bytes[] = {char(0xB0), char(32), char(bank)};
        synth.send(QByteArray(bytes, 3));
    }

    static QByteArray edit() { return Declaration_Module::EVL_EDIT->GetData(); }
    static int byteAt(int index) { return static_cast<unsigned char>(edit().at(index)); }

    long long now = 1000;
    SimulatedInstrument synth;
};

} // namespace

TEST_F(ReceivedDispatch, PairsAndSelectionsTakeEffectInTheOrderTheyArrived)
{
    // Before a selection: applied to the program shown then, and not again to
    // the new one. After it: applied to the new program.
    const QByteArray zeros(256, '\0');
    programChange(9);
    settle();
    ASSERT_EQ(edit(), SimulatedInstrument::makeBlock(0, 9));

    Declaration_Module::EVL_EDIT->SetData(zeros);
    synth.sendNrpn(130, 11);
    programChange(10);
    settle();
    EXPECT_EQ(edit(), SimulatedInstrument::makeBlock(0, 10)) << "the pair belonged to the program before";
    synth.sendNrpn(131, 5);
    settle();
    QByteArray expected = SimulatedInstrument::makeBlock(0, 10);
    expected[131] = 5;
    EXPECT_EQ(edit(), expected) << "the earlier pair is not applied a second time";

    // A selection followed at once by a pair: the program loads, then takes the pair.
    bankSelect(1);
    programChange(12);
    synth.sendNrpn(132, 6);
    synth.sendNrpn(133, 7);
    settle();
    expected = SimulatedInstrument::makeBlock(1, 12);
    expected[132] = 6;
    expected[133] = 7;
    EXPECT_EQ(edit(), expected);

    // Pairs around two selections in one window.
    synth.sendNrpn(134, 1);
    bankSelect(2);
    synth.sendNrpn(135, 2);
    programChange(3);
    synth.sendNrpn(136, 3);
    settle();
    expected = SimulatedInstrument::makeBlock(2, 3);
    expected[136] = 3;
    EXPECT_EQ(edit(), expected);
    EXPECT_EQ(MIDI_Module::PRMC->Count, 0);
    EXPECT_EQ(MIDI_Module::PAR_ON, MIDI_Module::Pending::Nothing);
    EXPECT_FALSE(Declarations::GONOT);
}

TEST_F(ReceivedDispatch, ALongBurstEndsAtTheLastValueOfEveryParameter)
{
    // A knob swept back and forth and the 64 steps rewritten, far more pairs
    // than the queue has slots, with no pause for the timer to fire in.
    constexpr int kPairs = 5000;
    std::array<int, 256> last{};
    for (int k = 0; k < kPairs; ++k) {
        const int step = 120 + k % 64;
        const int stepValue = (k * 7) % 128;
        synth.sendNrpn(step, stepValue);
        last[step] = stepValue;
        const int knob = (k / 3) % 2 ? 127 - k % 128 : k % 128;
        synth.sendNrpn(29, knob); // NRPN 29: parameter 40
        last[40] = knob;
    }
    synth.sendNrpn(29, 44);
    last[40] = 44;
    settle();
    for (int step = 120; step < 184; ++step)
        EXPECT_EQ(byteAt(step), last[step]) << step;
    EXPECT_EQ(byteAt(40), 44);
    EXPECT_EQ(MIDI_Module::PRMC->Count, 0);
    EXPECT_FALSE(Declarations::GONOT);
}

TEST_F(ReceivedDispatch, DuringAStreamNoPairWaitsLongerThanTheLongestWait)
{
    // One pair a millisecond, never a pause long enough for the timer.
    constexpr long long wait = ParameterDispatch::LONGEST_WAIT_MS;
    for (int k = 1; k <= 100; ++k) {
        now += 1;
        synth.sendNrpn(130, k);
        synth.deliver();
        EXPECT_GE(byteAt(130), k - wait) << "after pair " << k;
    }
    settle();
    EXPECT_EQ(byteAt(130), 100);
}

TEST_F(ReceivedDispatch, APairOutsideTheProgramBlockIsDroppedAndTrafficGoesOn)
{
    struct Case {
        long long model;
        int number;
    };
    const Case cases[] = {
        {ModuleNew::MODEL_DESKTOP, 256},  {ModuleNew::MODEL_DESKTOP, 383},  {ModuleNew::MODEL_DESKTOP, 407},
        {ModuleNew::MODEL_DESKTOP, 999},  {ModuleNew::MODEL_DESKTOP, 16383}, {ModuleNew::MODEL_KEYBOARD, 999},
        {ModuleNew::MODEL_KEYBOARD, 411}, {ModuleNew::MODEL_KEYBOARD, 300}, {ModuleNew::MODEL_X4, 415},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " NRPN " << c.number);
        select(c.model);
        Declaration_Module::EVL_EDIT->SetData(QByteArray(256, '\0'));
        // Alone in its window, then between two good pairs in one.
        synth.sendNrpn(c.number, 77);
        settle();
        EXPECT_EQ(edit(), QByteArray(256, '\0'));
        EXPECT_EQ(MIDI_Module::PRMC->Count, 0);
        EXPECT_FALSE(Declarations::GONOT);

        synth.sendNrpn(140, 1);
        synth.deliver();
        EXPECT_TRUE(dispatch().PArMIDITimer->isActive()) << "the next message arms the dispatch again";
        synth.sendNrpn(c.number, 78);
        synth.sendNrpn(141, 2);
        settle();
        QByteArray expected(256, '\0');
        expected[140] = 1;
        expected[141] = 2;
        EXPECT_EQ(edit(), expected);
        EXPECT_EQ(MIDI_Module::PRMC->Count, 0);
        EXPECT_FALSE(Declarations::GONOT);
    }
}

TEST_F(ReceivedDispatch, AValueAboveAByteIsStoredAsTheHighestByte)
{
    struct Case {
        int number, value, stored, index;
    };
    const Case cases[] = {
        {45, 300, 255, 49},   // 300 must not become 44
        {45, 16383, 255, 49},
        {45, 256, 255, 49},
        {45, 255, 255, 49},
        {45, 200, 200, 49},   // above the parameter's range: kept as received
        {150, 128, 128, 150}, // a step above a track's range, likewise
        {150, 0, 0, 150},
    };
    for (const Case& c : cases) {
        synth.sendNrpn(c.number, c.value);
        settle();
        EXPECT_EQ(byteAt(c.index), c.stored) << c.number << " = " << c.value;
    }
}

TEST_F(ReceivedDispatch, TheCategoryAndReservedBytesTakeAnyValueAndEveryReaderBoundsIt)
{
    librarian::newLibrary();
    for (auto [number, value, stored] : {std::tuple{117, 200, 200}, {117, 16383, 255}, {118, 90, 90}, {119, 31, 31}}) {
        synth.sendNrpn(number, value);
        settle();
        EXPECT_EQ(byteAt(number), stored) << number;
    }
    MH_Program& program = *Declaration_Module::EVL_EDIT;
    EXPECT_EQ(program.Cat(), 255);
    EXPECT_EQ(program.Category(), Library_Class::Default_Category(0));
    ASSERT_TRUE(LibraryFiling::Add_Program(program.Data, program.Cat()));
    EXPECT_EQ(new_sup_module::PLIB->Current_Cat, 0);
    librarian::closeLibrary();
}

TEST_F(ReceivedDispatch, GlobalNumbersGoToTheGlobalSettingsOfTheModel)
{
    struct Case {
        long long model;
        int number;
        int global; // index in MAIN_PAR, -1: none takes it
    };
    const Case cases[] = {
        {ModuleNew::MODEL_DESKTOP, 386, 2},   {ModuleNew::MODEL_DESKTOP, 406, 9},
        {ModuleNew::MODEL_DESKTOP, 392, 21},  {ModuleNew::MODEL_KEYBOARD, 406, 8},
        {ModuleNew::MODEL_KEYBOARD, 403, 20}, {ModuleNew::MODEL_KEYBOARD, 410, -1},
        {ModuleNew::MODEL_X4, 414, 18},       {ModuleNew::MODEL_X4, 411, -1},
    };
    for (const Case& c : cases) {
        select(c.model);
        PGlobals_Module::MAIN_PAR.fill(0);
        Declaration_Module::EVL_EDIT->SetData(QByteArray(256, '\0'));
        synth.sendNrpn(c.number, 5);
        settle();
        std::array<long long, 51> expected{};
        if (c.global >= 0)
            expected[c.global] = 5;
        EXPECT_EQ(PGlobals_Module::MAIN_PAR, expected) << c.number;
        EXPECT_EQ(edit(), QByteArray(256, '\0')) << c.number;
        EXPECT_FALSE(Declarations::GONOT);
    }
    // Beside the globals, a number above 116 is taken as the index itself.
    for (long long model : {ModuleNew::MODEL_DESKTOP, ModuleNew::MODEL_KEYBOARD, ModuleNew::MODEL_X4}) {
        select(model);
        synth.sendNrpn(200, 9);
        settle();
        EXPECT_EQ(byteAt(200), 9) << model;
    }
}

TEST_F(ReceivedDispatch, NothingReceivedGoesBackToTheInstrument)
{
    // On the Keyboard a received switch-on of the arpeggiator switches the
    // sequencer off through an outgoing change; a global pair before it in the
    // same run must not let that change out.
    select(ModuleNew::MODEL_KEYBOARD);
    Declaration_Module::EVL_EDIT->SetData(QByteArray(256, '\0'));
    (*Declaration_Module::EVL_EDIT->Data)[106] = 1;
    synth.sendNrpn(386, 3);
    synth.sendNrpn(100, 1); // the arpeggiator switch, parameter 104
    synth.sendNrpn(386, 4);
    synth.sendNrpn(101, 1); // the sequencer switch, parameter 106
    settle();
    EXPECT_EQ(byteAt(104), 0) << "the sequencer's switch-on switched the arpeggiator off again";
    EXPECT_EQ(byteAt(106), 1);
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[2], 4);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(synth.nrpns.isEmpty());
    EXPECT_FALSE(Declarations::GONOT);

    // The same routine called outside the dispatch sends the switch-off.
    ModuleNew::GetParamChangeKB(104, 1);
    EXPECT_EQ(byteAt(106), 0);
    EXPECT_EQ(byteAt(104), 1);
    synth.deliver();
    EXPECT_EQ(synth.nrpns, (QList<QPair<long long, long long>>{{101, 0}}));
}
