// Parameter values received from the simulated instrument, end to end: the
// input filter, the queue and the dispatch bring each one to the control that
// shows it on the program panel, to the envelope graphs, to the sequencer
// panel's own controls and tracks, to the zoom windows while they are open,
// and last to the edit buffer; nothing goes back to the instrument.

#include "support/gui/ControlFixture.h"

#include "controls/EnvClass.h"
#include "controls/KelLabel.h"
#include "core/midi/ColClass.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/Program_Module.h"
#include "core/program/CaptionModule.h"
#include "core/program/MapModule.h"
#include "core/setup/ParameterDispatch.h"
#include "editor/FlashEA.h"
#include "editor/FlashSQ.h"
#include "editor/PanelLabel.h"

#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTimer>

namespace {

// Each test starts on the desktop model with a new queue, no half-read parameter and a stopped
// timer. A test then calls select() for its model, sets the Win_ flags that stand for open zoom
// windows, calls receive(), and compares control values, pixels and edit buffer bytes. The flags
// are set after select(), immediately before the values arrive.
class ReceivedTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        // The queue, the pending state and the timer are shared by the whole process, so pairs
        // left over from an earlier test would otherwise be dispatched into this one.
        MIDI_Module::PRMC = std::make_unique<ColClass>();
        MIDI_Module::PAR_ON = MIDI_Module::Pending::Nothing;
        ParameterDispatch::instance().PArMIDITimer->stop();
        select(ModuleNew::MODEL_DESKTOP);
    }

    // The model's table, panels and received-NRPN map, and every panel's
    // picture built as it stands.
    void select(long long model)
    {
        build(model);
        if (model == ModuleNew::MODEL_DESKTOP)
            MapModule::ZuvPamDK();
        else
            MapModule::ZuvPamKB();
        // The editor's sequencer panel at its full size, as the panel switch shows it.
        sequencer().resize(1150, 670);
        // Grabbing renders each panel, so its cached pictures exist before anything is received.
        // The checks then show that a received value refreshed an existing picture, not that a
        // first paint happened to pick it up.
        for (QWidget* panel : std::initializer_list<QWidget*>{&editor(), &zoom(), &sequencer(), &zoomSequencer()})
            panel->grab();
        // The result is dropped on purpose: the call empties the record, so a later check sees
        // only what was sent after the model was set up.
        sentSinceLastCheck();
    }

    // The instrument sends the pairs; they arrive and the dispatch runs.
    void receive(std::initializer_list<std::pair<int, int>> pairs)
    {
        // An empty list is allowed: nothing is added, but whatever the test sent through synth
        // beforehand is still delivered and dispatched.
        for (const auto& [number, value] : pairs)
            synth.sendNrpn(number, value);
        synth.deliver();
        // An inactive timer is taken as the end of the dispatch, so deliver() must already have
        // started it, or the wait would end at once. A failed ASSERT leaves only this helper; the
        // calling test goes on to its own checks.
        ASSERT_TRUE(QTest::qWaitFor([] { return !ParameterDispatch::instance().PArMIDITimer->isActive(); }, 2000));
    }

    // The editor and the zoom windows hold separate panel objects of the same two classes, so a
    // value can reach one and not the other. The tests compare these pairs.
    static EditACon& editor() { return *EditX::instance().EA; }
    static EditACon& zoom() { return *FlashEA::instance().EA; }
    static SeqAE& sequencer() { return *EditX::instance().SQ; }
    static SeqAE& zoomSequencer() { return *FlashSQ::instance().SQ; }
    static QString status() { return EditX::instance().StatLab->Caption(); }

    // The panel shows the picture where it sits, over the panel's colour.
    static bool shows(QWidget& panel, QPoint at, const QImage& picture)
    {
        // Both images are brought to RGB32, which makes the comparison exact and independent of
        // alpha. Filling with the panel's colour first matters where the picture is transparent.
        // The QPainter is a temporary that ends with its statement, so the painting is complete
        // before the comparison.
        const QImage screen = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage expected(picture.size(), QImage::Format_RGB32);
        expected.fill(Declaration_Module::PanelColor);
        QPainter(&expected).drawImage(0, 0, picture);
        return screen.copy(QRect(at, picture.size())) == expected;
    }
    // The picture and position come from the control passed in, which need not belong to the
    // panel. Asking the zoom panel about the editor's control therefore proves that both draw the
    // same picture at the same place.
    static bool showsControl(QWidget& panel, const KelVirCont& c)
    {
        return shows(panel, QPoint(int(c.Left), int(c.Top)), c.ImageX);
    }
    // Steps count from 0 through all tracks, 16 to a track: step 20 is place 4 on track 1, since
    // 20 / 16 = 1 and 20 % 16 = 4.
    static bool showsStep(SeqAE& panel, long long step)
    {
        const SeqClass& t = *panel.track(step / 16);
        return shows(panel, QPoint(int(t.SliderLeft[step % 16]), int(t.SliderTop)), t.SliderP[step % 16]);
    }
};

using Stages = std::array<long long, 4>; // attack, decay, sustain, release

// The order is the one the envelope cases use as their type: 0 attack, 1 decay, 2 sustain, 3
// release. Changing it here would make those cases check the wrong stage.
Stages stages(const EnvClass& g)
{
    return {g.attack(), g.decay(), g.sustain(), g.release()};
}

EnvClass& graph(EditACon& panel, int g)
{
    return g == 0 ? *panel.Env0 : g == 1 ? *panel.Env1 : *panel.Env2;
}

} // namespace

TEST_F(ReceivedTest, AValueReachesItsControlTheOpenZoomWindowAndTheEditBuffer)
{
    struct Case {
        long long model;
        int nrpn, index, value;
    };
    // The NRPN is not the index in the program, and the index depends on the model: NRPN 45 is
    // index 49 on the desktop and 50 on the keyboard. Values stay below 256 because the stored
    // byte is compared with them unclamped.
    const Case cases[] = {
        {ModuleNew::MODEL_DESKTOP, 45, 49, 64},
        {ModuleNew::MODEL_DESKTOP, 16, 21, 200}, // above the knob's range: shown at its top, stored as received
        {ModuleNew::MODEL_DESKTOP, 0, 0, 60},
        {ModuleNew::MODEL_KEYBOARD, 45, 50, 10},
        {ModuleNew::MODEL_KEYBOARD, 114, 5, 90},
    };
    for (const Case& c : cases) {
        for (bool open : {false, true}) {
            SCOPED_TRACE(testing::Message() << "NRPN " << c.nrpn << (open ? ", zoom open" : ""));
            select(c.model);
            ModuleNew::Win_FlashEA = open;
            receive({{c.nrpn, c.value}});
            const KelVirCont& k = control(c.index);
            EXPECT_EQ(k.xValue, std::min<long long>(c.value, k.Max));
            // The expected caption is made from the value as received, not from the clamped one,
            // so for the 200 case the position is limited while the text is asked for 200.
            EXPECT_EQ(k.xCaption, CaptionModule::SndValDes(k.Param, c.value));
            EXPECT_TRUE(showsControl(editor(), k));
            // The zoom window's panel holds a control of its own for the parameter.
            const KelVirCont& z = *zoom().Control(c.index);
            // This works in both directions: with the zoom window closed the two values must
            // differ. A new case therefore needs a value that the zoom control does not already
            // hold after select().
            EXPECT_EQ(z.xValue == k.xValue, open);
            EXPECT_TRUE(showsControl(zoom(), z));
            if (open) {
                EXPECT_TRUE(showsControl(zoom(), k));
            }
            EXPECT_EQ(byteAt(c.index), c.value);
            EXPECT_EQ(status(), QStringLiteral("Rec. NRPN Index: %1 Val: %2").arg(c.nrpn).arg(c.value));
            // The Win_ flag alone decides whether the zoom panel follows. The window itself is
            // never opened, and receiving must not show it either.
            EXPECT_FALSE(FlashEA::instance().isVisible());
            EXPECT_TRUE(sentSinceLastCheck().isEmpty());
        }
    }
}

TEST_F(ReceivedTest, AStepReachesItsTrackOnTheSequencerPanels)
{
    struct Case {
        int nrpn, value, shown;
    };
    // NRPN 120 to 183 are steps 0 to 63. 135 and 136 lie on either side of the border between
    // tracks 0 and 1, and 183 is the last step. The top differs by track: 127 stays 127 on track 0
    // (NRPN 121) but shows as 126 on track 1 (NRPN 140).
    const Case cases[] = {{120, 60, 60}, {135, 61, 61}, {136, 62, 62}, {183, 63, 63},
                          {121, 127, 127}, {140, 127, 126}, {150, 300, 126}};
    for (bool open : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "NRPN " << c.nrpn << (open ? ", zoom open" : ""));
            ModuleNew::Win_FlashSQ = open;
            const long long step = c.nrpn - 120;
            // Read before each receive, because the panels are not rebuilt between cases and a
            // closed zoom panel has to keep exactly this value.
            const long long zoomBefore = zoomSequencer().track(step / 16)->xValue[step % 16];
            receive({{c.nrpn, c.value}});
            EXPECT_EQ(sequencer().track(step / 16)->xValue[step % 16], c.shown);
            EXPECT_TRUE(showsStep(sequencer(), step));
            EXPECT_EQ(zoomSequencer().track(step / 16)->xValue[step % 16], open ? c.shown : zoomBefore);
            if (open) {
                EXPECT_TRUE(showsStep(zoomSequencer(), step));
            }
            // For steps the NRPN is also the index in the edit buffer. A byte holds at most 255,
            // so the 300 sent to NRPN 150 is stored as 255 although the track shows 126.
            EXPECT_EQ(byteAt(int(c.nrpn)), std::min(c.value, 255));
        }
    }
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}

TEST_F(ReceivedTest, BytesWithoutAControlChangeTheEditBufferOnly)
{
    // Both zoom windows count as open, so their unchanged pictures below cannot be explained by
    // updates being withheld from closed windows.
    ModuleNew::Win_FlashEA = ModuleNew::Win_FlashSQ = true;
    editor().SetHead(QStringLiteral("NAME"), QStringLiteral("CAT"), QStringLiteral("A:001"));
    // Taken after SetHead, which changes the text on the panel; an earlier picture would differ
    // for that reason alone.
    const QImage panels[4] = {editor().grab().toImage(), zoom().grab().toImage(), sequencer().grab().toImage(),
                              zoomSequencer().grab().toImage()};
    // The numbers surround the steps: 119 is just before the first, 184 just after the last, and
    // 255 is the last byte of the block.
    receive({{117, 40}, {118, 41}, {119, 42}, {184, 65}, {199, 90}, {255, 7}});
    for (auto [index, value] : {std::pair{117, 40}, {118, 41}, {119, 42}, {184, 65}, {199, 90}, {255, 7}})
        EXPECT_EQ(byteAt(index), value) << index;
    EXPECT_EQ(editor().grab().toImage(), panels[0]);
    EXPECT_EQ(zoom().grab().toImage(), panels[1]);
    EXPECT_EQ(sequencer().grab().toImage(), panels[2]);
    EXPECT_EQ(zoomSequencer().grab().toImage(), panels[3]);
    EXPECT_EQ(editor().CurSndT->text(), QStringLiteral("NAME")) << "the shown name is not refreshed";
    EXPECT_EQ(status(), QStringLiteral("Rec. NRPN Index: 255 Val: 7"));

    // Outside the block: nothing drawn or written, but shown on the status line.
    const QByteArray edit = Declaration_Module::EVL_EDIT->GetData();
    receive({{300, 5}});
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), edit);
    EXPECT_EQ(editor().grab().toImage(), panels[0]);
    EXPECT_EQ(status(), QStringLiteral("Rec. NRPN Index: 300 Val: 5"));
    receive({{300, 5}, {386, 3}});
    EXPECT_EQ(status(), QStringLiteral("Rec. NRPN Index: 386 Val: 3"));
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}

TEST_F(ReceivedTest, AStageWithAPointMovesItOnTheGraphsOfTheOpenPanels)
{
    struct Case {
        long long model;
        int nrpn, index, value;
        int graph, type; // graph -1: no point moves
    };
    // The same index can mean different things on the two models: index 65 is the third graph's
    // attack on the desktop (NRPN 61), but on the keyboard (NRPN 60) it moves no point, and the
    // attack is at 66. A lookup with the wrong model's table fails here.
    const Case cases[] = {
        {ModuleNew::MODEL_DESKTOP, 25, 30, 64, 0, 2},      {ModuleNew::MODEL_DESKTOP, 23, 28, 90, 0, 0},
        {ModuleNew::MODEL_DESKTOP, 34, 37, 20, 1, 1},      {ModuleNew::MODEL_DESKTOP, 61, 65, 70, 2, 0},
        {ModuleNew::MODEL_DESKTOP, 64, 68, 33, 2, 3},      {ModuleNew::MODEL_DESKTOP, 98, 69, 1, -1, 0},
        {ModuleNew::MODEL_DESKTOP, 22, 27, 50, -1, 0},     {ModuleNew::MODEL_DESKTOP, 58, 62, 50, -1, 0},
        {ModuleNew::MODEL_KEYBOARD, 60, 65, 40, -1, 0},    {ModuleNew::MODEL_KEYBOARD, 61, 66, 40, 2, 0},
        {ModuleNew::MODEL_KEYBOARD, 64, 69, 12, 2, 3},     {ModuleNew::MODEL_KEYBOARD, 36, 39, 99, 1, 3},
        {ModuleNew::MODEL_DESKTOP, 25, 30, 200, 0, -1},    // a level the graph cannot show: kept
        {ModuleNew::MODEL_DESKTOP, 33, 36, 16383, 1, 0},   // a time is drawn as it comes
    };
    for (const Case& c : cases) {
        for (bool open : {false, true}) {
            SCOPED_TRACE(testing::Message() << "model " << c.model << " NRPN " << c.nrpn << (open ? ", zoom open" : ""));
            select(c.model);
            ModuleNew::Win_FlashEA = open;
            std::array<Stages, 3> before, zoomBefore;
            for (int g = 0; g < 3; ++g) {
                before[g] = stages(graph(editor(), g));
                zoomBefore[g] = stages(graph(zoom(), g));
            }
            receive({{c.nrpn, c.value}});
            std::array<Stages, 3> expected = before;
            // Both numbers must be valid before indexing. The level of 200 names graph 0 but type
            // -1, so nothing is replaced and the graph is expected to stay as it was.
            if (c.graph >= 0 && c.type >= 0)
                expected[c.graph][c.type] = c.value;
            for (int g = 0; g < 3; ++g) {
                EXPECT_EQ(stages(graph(editor(), g)), expected[g]) << "graph " << g;
                EXPECT_EQ(stages(graph(zoom(), g)), open ? expected[g] : zoomBefore[g]) << "graph " << g;
            }
            // One value can end in three forms. For the time of 16383 the graph takes 16383, the
            // control stops at its Max, and the buffer byte becomes 255.
            EXPECT_EQ(control(c.index).xValue, std::min<long long>(c.value, control(c.index).Max));
            EXPECT_TRUE(showsControl(editor(), control(c.index)));
            EXPECT_EQ(byteAt(c.index), std::min(c.value, 255));
        }
    }
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}

TEST_F(ReceivedTest, ClockSettingsReachTheEditorsSequencerPanelButNotTheZoomWindows)
{
    struct Case {
        long long model;
        int nrpn, index, value;
        long long element;
    };
    const Case cases[] = {
        {ModuleNew::MODEL_DESKTOP, 91, 95, 140, SeqAE::TEMPO},   {ModuleNew::MODEL_DESKTOP, 92, 96, 4, SeqAE::CLOCK_DIVIDE},
        {ModuleNew::MODEL_DESKTOP, 94, 99, 3, SeqAE::TRIGGER},   {ModuleNew::MODEL_KEYBOARD, 91, 101, 90, SeqAE::TEMPO},
        {ModuleNew::MODEL_KEYBOARD, 92, 102, 12, SeqAE::CLOCK_DIVIDE}, {ModuleNew::MODEL_KEYBOARD, 94, 105, 5, SeqAE::TRIGGER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nrpn);
        select(c.model);
        ModuleNew::Win_FlashEA = ModuleNew::Win_FlashSQ = true;
        const long long zoomBefore = zoomSequencer().ParS[c.element]->xValue;
        receive({{c.nrpn, c.value}});
        const KelVirCont& own = *sequencer().ParS[c.element];
        // The sequencer panel's own control carries the same program index as the one on the
        // program panel, so both stand for one byte of the edit buffer.
        EXPECT_EQ(own.xIndex, c.index);
        EXPECT_EQ(own.xValue, c.value);
        EXPECT_TRUE(showsControl(sequencer(), own));
        EXPECT_EQ(zoomSequencer().ParS[c.element]->xValue, zoomBefore) << "filled again when next shown";
        EXPECT_EQ(control(c.index).xValue, c.value);
        EXPECT_TRUE(showsControl(editor(), control(c.index)));
        // The program panel's zoom window does follow a clock setting; only the sequencer's zoom
        // panel keeps its old value.
        EXPECT_TRUE(showsControl(zoom(), control(c.index)));
        EXPECT_EQ(byteAt(c.index), c.value);
    }
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}

TEST_F(ReceivedTest, OnTheKeyboardASwitchOnOfSequencerOrArpeggiatorSwitchesTheOtherOff)
{
    struct Case {
        long long model;
        int nrpn, value;
        int arp, seq;                 // before, everywhere
        int arpAfter, seqAfter;       // the program panel's switches
        int seqPanel, zoomSeqPanel;   // the sequencer panels' sequencer switch
        int arpByte, seqByte;         // 0xEE: not written
    };
    // Only a value of exactly 1 counts as switching on. In the third row 2 arrives for the
    // arpeggiator: its switch shows 1, the byte stores 2, and the sequencer stays on. In the
    // fourth row the sequencer receives 1, so the arpeggiator goes to 0 on the panel and in the
    // buffer.
    const Case cases[] = {
        // Keyboard: arpeggiator 104 (NRPN 100), sequencer 106 (NRPN 101).
        {ModuleNew::MODEL_KEYBOARD, 100, 1, 0, 1, 1, 0, 0, 0, 1, 0},
        {ModuleNew::MODEL_KEYBOARD, 100, 0, 1, 1, 0, 1, 1, 1, 0, 0xEE},
        {ModuleNew::MODEL_KEYBOARD, 100, 2, 0, 1, 1, 1, 1, 1, 2, 0xEE},
        {ModuleNew::MODEL_KEYBOARD, 101, 1, 1, 0, 0, 1, 1, 1, 0, 1},
        {ModuleNew::MODEL_KEYBOARD, 101, 0, 1, 1, 1, 0, 0, 0, 0xEE, 0},
        {ModuleNew::MODEL_KEYBOARD, 97, 3, 1, 1, 1, 1, 1, 1, 0xEE, 0xEE}, // the arpeggiator's mode
        // Desktop: arpeggiator 98 (NRPN 100), sequencer 100 (NRPN 101), no rule;
        // its sequencer switch does not reach the zoom window.
        {ModuleNew::MODEL_DESKTOP, 101, 1, 1, 0, 1, 1, 1, 0, 0xEE, 1},
        {ModuleNew::MODEL_DESKTOP, 100, 1, 0, 1, 1, 1, 1, 1, 1, 0xEE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " NRPN " << c.nrpn << " = " << c.value);
        select(c.model);
        const int arp = c.model == ModuleNew::MODEL_DESKTOP ? 98 : 104;
        const int seq = arp + 2;
        ModuleNew::Win_FlashEA = ModuleNew::Win_FlashSQ = true;
        // The starting state is set on the panels only. The edit buffer is left alone, which is
        // why a byte that the received value does not touch can still be expected as 0xEE.
        for (EditACon* panel : {&editor(), &zoom()}) {
            panel->Par_SetValue(arp, c.arp, false, true);
            panel->Par_SetValue(seq, c.seq, false, true);
        }
        for (SeqAE* panel : {&sequencer(), &zoomSequencer()})
            panel->Par_SetValue(SeqAE::SEQUENCER, c.seq, false, true);
        receive({{c.nrpn, c.value}});
        EXPECT_EQ(control(arp).xValue, c.arpAfter);
        EXPECT_EQ(control(seq).xValue, c.seqAfter);
        for (EditACon* panel : {&editor(), &zoom()})
            for (int index : {arp, seq})
                EXPECT_TRUE(showsControl(*panel, control(index))) << index;
        EXPECT_EQ(sequencer().ParS[SeqAE::SEQUENCER]->xValue, c.seqPanel);
        EXPECT_EQ(zoomSequencer().ParS[SeqAE::SEQUENCER]->xValue, c.zoomSeqPanel);
        EXPECT_TRUE(showsControl(sequencer(), *sequencer().ParS[SeqAE::SEQUENCER]));
        EXPECT_EQ(byteAt(arp), c.arpByte);
        EXPECT_EQ(byteAt(seq), c.seqByte);
        EXPECT_TRUE(sentSinceLastCheck().isEmpty()) << "received data is applied held back";
    }

    // Switched on and off again within one run: the switch-off it caused stays.
    select(ModuleNew::MODEL_KEYBOARD);
    editor().Par_SetValue(104, 0, false, true);
    sequencer().Par_SetValue(SeqAE::SEQUENCER, 1, false, true);
    // The first pair switches the sequencer off and the third switches the arpeggiator off again,
    // which must not bring the sequencer back. The pairs for NRPN 45 separate the two, and the
    // later of them, 4, is the one that remains.
    receive({{100, 1}, {45, 3}, {100, 0}, {45, 4}});
    EXPECT_EQ(sequencer().ParS[SeqAE::SEQUENCER]->xValue, 0);
    EXPECT_EQ(byteAt(106), 0);
    EXPECT_EQ(byteAt(104), 0);
    EXPECT_EQ(byteAt(50), 4);
    EXPECT_EQ(status(), QStringLiteral("Rec. NRPN Index: 45 Val: 4"));

    // Applied outside the dispatch, the switch-off goes out as a change of its own.
    select(ModuleNew::MODEL_KEYBOARD);
    editor().Par_SetValue(104, 1, false, true);
    // These calls take the index in the program, not the NRPN: 106 is the sequencer switch. The
    // switch-off they cause is sent under its NRPN, here 100 for index 104, and nothing else is
    // expected to go out.
    ModuleNew::GetParamChangeKB(106, 1);
    EXPECT_EQ(control(104).xValue, 0);
    EXPECT_EQ(byteAt(104), 0);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{100, 0}}));
    sequencer().Par_SetValue(SeqAE::SEQUENCER, 1, false, true);
    ModuleNew::GetParamChangeX4(104, 1);
    EXPECT_EQ(sequencer().ParS[SeqAE::SEQUENCER]->xValue, 0);
    EXPECT_EQ(control(106).xValue, 0);
    EXPECT_EQ(byteAt(106), 0);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{101, 0}}));
}

TEST_F(ReceivedTest, ATrackDestinationSwitchesItsTrackBetweenNotesAndNumbers)
{
    // Steps the two labellings tell apart.
    for (long long step = 0; step < 64; ++step)
        for (SeqAE* panel : {&sequencer(), &zoomSequencer()})
            panel->Seq_SetValue(step, 60, false, true);
    ModuleNew::Win_FlashSQ = true;
    const QImage zoomBefore = zoomSequencer().grab().toImage();

    struct Case {
        long long model;
        int nrpn, value;
        long long track;
        long long shown;
        bool keyMode, relabelled;
    };
    // The rows depend on their order, since each starts from the mode the previous one left.
    // Destinations 1 to 3 show notes; 0, 4 and the value 60 show numbers. Going from 1 to 3 keeps
    // the notes, so no step is drawn anew. The value 60 is shown as 47 but stored as 60.
    const Case cases[] = {
        {ModuleNew::MODEL_DESKTOP, 77, 1, 0, 1, true, true},
        {ModuleNew::MODEL_DESKTOP, 77, 3, 0, 3, true, false},
        {ModuleNew::MODEL_DESKTOP, 77, 0, 0, 0, false, true},
        {ModuleNew::MODEL_DESKTOP, 77, 4, 0, 4, false, false},
        {ModuleNew::MODEL_DESKTOP, 80, 2, 3, 2, true, true},
        {ModuleNew::MODEL_DESKTOP, 80, 60, 3, 47, false, true}, // beyond the list: numbers
        {ModuleNew::MODEL_KEYBOARD, 78, 2, 1, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "NRPN " << c.nrpn << " = " << c.value);
        // The panels are rebuilt only when the model changes; rebuilding for each row would lose
        // the mode the next row starts from.
        if (c.model != ModuleNew::ZUVOV_MODEL) {
            select(c.model);
            ModuleNew::Win_FlashSQ = true;
        }
        std::array<bool, 4> modes;
        std::array<QImage, 4> pictures;
        for (long long t = 0; t < 4; ++t) {
            modes[t] = sequencer().KeyMode(t);
            // Step 5 stands for its whole track. The copied QImage keeps its old pixels when the
            // track draws a new picture, so it can be compared after the receive.
            pictures[t] = sequencer().track(t)->SliderP[5];
        }
        receive({{c.nrpn, c.value}});
        const KelVirCont& destination = *sequencer().ParS[c.track];
        EXPECT_EQ(destination.xValue, c.shown);
        EXPECT_TRUE(showsControl(sequencer(), destination));
        for (long long t = 0; t < 4; ++t) {
            const bool changed = t == c.track && c.relabelled;
            EXPECT_EQ(sequencer().KeyMode(t), t == c.track ? c.keyMode : modes[t]) << "track " << t;
            EXPECT_EQ(sequencer().track(t)->SliderP[5] != pictures[t], changed) << "track " << t;
            EXPECT_TRUE(showsStep(sequencer(), 16 * t + 5)) << "track " << t;
            EXPECT_EQ(sequencer().track(t)->xValue[5], 60);
        }
        EXPECT_EQ(byteAt(int(destination.xIndex)), c.value);
    }
    EXPECT_EQ(zoomSequencer().grab().toImage(), zoomBefore) << "the zoom window is filled when shown";
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}

TEST_F(ReceivedTest, LinksDoNotApplyToReceivedValues)
{
    ModuleNew::SYNCosc = ModuleNew::SYNCenv = true;
    // The three bytes start at 10, unlike the 50 and 90 received, so a value carried over by a
    // link would be noticed. NRPN 20 is index 25 here.
    setByte(6, 10);
    setByte(33, 10);
    setByte(62, 10);
    receive({{0, 50}, {20, 90}});
    EXPECT_EQ(byteAt(0), 50);
    EXPECT_EQ(byteAt(25), 90);
    EXPECT_EQ(byteAt(6), 10);
    EXPECT_EQ(byteAt(33), 10);
    EXPECT_EQ(byteAt(62), 10);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}

TEST_F(ReceivedTest, AKnobSweptOnTheInstrumentEndsOnScreenAtItsLastValue)
{
    // Far more pairs than the queue holds, with no pause for the timer.
    for (int k = 0; k < 5000; ++k)
        synth.sendNrpn(16, (k * 5) % 128);
    // The sweep ends at 35, since 4999 * 5 % 128 = 35. The final 44 differs from it, so a knob
    // stuck at the end of the sweep would be caught.
    receive({{16, 44}});
    EXPECT_EQ(control(21).xValue, 44);
    EXPECT_TRUE(showsControl(editor(), control(21)));
    EXPECT_EQ(byteAt(21), 44);
    EXPECT_EQ(status(), QStringLiteral("Rec. NRPN Index: 16 Val: 44"));
    EXPECT_EQ(MIDI_Module::PRMC->Count, 0);
}

TEST_F(ReceivedTest, TheDispatchNeverYieldsToTheEventLoop)
{
    // Mode changes of two tracks set their steps again, and a switch-off runs
    // an outgoing change: none of it lets other events in.
    select(ModuleNew::MODEL_KEYBOARD);
    editor().Par_SetValue(106, 1, false, true);
    // The packets go straight into the filter instead of through receive(), whose wait runs the
    // event loop and would deliver the queued call too early.
    for (auto [number, value] : {std::pair{77, 1}, {78, 2}, {100, 1}, {120, 5}, {77, 0}})
        for (const QByteArray& packet : fixture::nrpnPackets(number, value))
            MIDI_Module::SysexFilter(packet);
    ASSERT_EQ(MIDI_Module::PRMC->Count, 5);
    bool ran = false;
    // A queued call runs only when events are processed, so it reveals any processing inside the
    // dispatch. It captures a local by reference and must therefore run before the test returns.
    QMetaObject::invokeMethod(qApp, [&] { ran = true; }, Qt::QueuedConnection);
    ParameterDispatch::instance().PArMIDITimer_Action();
    EXPECT_FALSE(ran);
    EXPECT_EQ(MIDI_Module::PRMC->Count, 0);
    EXPECT_EQ(byteAt(106), 0);
    EXPECT_FALSE(Declarations::GONOT);
    // Shows that the call really was waiting; without this, ran could have stayed false merely
    // because the call was never queued.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

TEST_F(ReceivedTest, AProgramSelectedOnTheInstrumentLoadsAndShows)
{
    for (int p = 0; p < 128; ++p) {
        auto program = std::make_shared<MH_Program>();
        program->SetData(SimulatedInstrument::makeBlock(1, p));
        Declaration_Module::ZUV_PROG[1][p] = program;
    }
    // The current bank starts as 0, so bank 1 can only come from the message: control change 32
    // with value 1, followed by program change 9.
    Program_Module::Cur_SBn = 0;
    synth.send(QByteArray("\xB0\x20\x01", 3));
    synth.send(QByteArray("\xC0\x09", 2));
    // Sent after the program change in the same run, so it has to land in the newly loaded
    // program. Applied in the wrong order, the load would overwrite the 3 at index 49.
    synth.sendNrpn(45, 3);
    receive({});
    QByteArray expected = SimulatedInstrument::makeBlock(1, 9);
    expected[49] = 3;
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), expected);
    EXPECT_EQ(editor().CurSndT->text().trimmed(), QStringLiteral("SIM 1-009"));
    EXPECT_EQ(editor().CurSndN->text(), QStringLiteral("B:010"));
    // The cast keeps bytes above 127 positive where char is signed; 200 would otherwise become -56
    // and be clamped to Min.
    EXPECT_EQ(control(21).xValue,
              std::clamp<long long>(static_cast<unsigned char>(expected[21]), control(21).Min, control(21).Max));
    EXPECT_EQ(control(49).xValue, 3);
    EXPECT_TRUE(showsControl(editor(), control(49)));
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}
