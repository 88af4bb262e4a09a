// The outgoing parameter change from the control to the instrument: every kind
// of input, the value pop-ups and the note picker, the common path's views,
// edit-buffer byte and NRPN, and what holds a change back.

#include "support/gui/ControlFixture.h"
#include "support/gui/PointerEvents.h"

#include "controls/KelLabel.h"
#include "core/base/EditorView.h"
#include "core/program/CaptionModule.h"
#include "dialogs/SplitW.h"
#include "editor/FlashEA.h"
#include "editor/FlashSQ.h"

#include <QScreen>
#include <QTest>

namespace {

// Desktop controls used below (rectangles as the panel keeps them).
constexpr int SYNC = 12;       // LED switch at 125, 6
constexpr int KEY_MODE = 16;   // value box at 550, 119, menu 95
constexpr int RESONANCE = 21;  // knob at 85, 189, 65 x 64
constexpr int LFO1_SHAPE = 42; // value box at 600, 578, menu 38
constexpr int LFO1_DEST = 44;  // value box at 600, 609, menu 40
constexpr int KNOB1 = 105;     // value box at 1017, 344, menu 105
constexpr int NOTE = 92;       // value box at 1084, 198, 45 x 32, menu 111

class OutgoingTest : public ControlTest {
protected:
    EditACon& editor() { return *EditX::instance().EA; }
    SeqAE& sequencer() { return *EditX::instance().SQ; }
    static QString status() { return EditX::instance().StatLab->Caption(); }
    static ScriptedPopups& popups() { return TestEnvironment::popups(); }
};

} // namespace

TEST_F(OutgoingTest, EachInputReachesPanelEditBufferAndInstrument)
{
    editor().Par_SetValue(RESONANCE, 64, false, true);
    control(SYNC).setValue(0, false);

    // A knob drag, one wheel step, a click on an LED switch, a value-menu pick.
    pointer::press(editor(), {115, 229});
    pointer::drag(editor(), {115, 219});
    EXPECT_EQ(taken(RESONANCE), 74);
    EXPECT_EQ(control(RESONANCE).xValue, 74);
    EXPECT_EQ(status(), QStringLiteral("Trn NRPN Index: 16 Val: 74"));
    pointer::release(editor(), {115, 219});

    pointer::wheel(editor(), {115, 229}, -120);
    EXPECT_EQ(taken(RESONANCE), 75);

    pointer::press(editor(), {130, 10});
    EXPECT_EQ(taken(SYNC), 1);
    EXPECT_EQ(control(SYNC).xValue, 1);

    popups().choose({CaptionModule::SndValDes(38, 3)});
    pointer::press(editor(), {650, 585});
    pointer::release(editor(), {650, 588});
    EXPECT_EQ(taken(LFO1_SHAPE), 3);
    EXPECT_EQ(control(LFO1_SHAPE).xValue, 3);
    EXPECT_EQ(control(LFO1_SHAPE).xCaption, CaptionModule::SndValDes(38, 3));
}

TEST_F(OutgoingTest, TheStatusLineOnTheScreenShowsEachNewChange)
{
    // What the user sees, not the stored caption: the window as the screen
    // holds it after the event loop has run.
    EditX& window = EditX::instance();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    editor().Par_SetValue(RESONANCE, 64, false, true);
    KelLabel& label = *window.StatLab;
    // The part of the label inside the window.
    const QRect area = QRect(label.mapTo(&window, QPoint(0, 0)), label.size()) & window.rect();
    ASSERT_GT(area.width(), 100);
    auto shown = [&] {
        QCoreApplication::processEvents();
        return window.screen()->grabWindow(window.winId()).toImage().copy(area).convertToFormat(QImage::Format_RGB32);
    };
    auto drawn = [&] {
        return label.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, 0), area.size()));
    };
    QImage before = shown();
    for (const int to : {219, 209}) {
        pointer::press(editor(), {115, 229});
        pointer::drag(editor(), {115, to});
        pointer::release(editor(), {115, to});
        const QImage now = shown();
        EXPECT_NE(now, before) << "the new caption reaches the screen";
        EXPECT_EQ(now, drawn()) << "the screen shows the label as it draws its caption";
        before = now;
    }
    EXPECT_EQ(status(), QStringLiteral("Trn NRPN Index: 16 Val: 94"));
    sentSinceLastCheck();
    window.hide();
}

TEST_F(OutgoingTest, CommonPathDrawsIntoTheFloatingPanelOnlyWhileItIsOpen)
{
    FlashEA& floating = FlashEA::instance();
    floating.EA->grab(); // its picture is built at its size
    const QPoint knobFrame(85 + 15, 189);
    ModuleNew::Win_FlashEA = false;

    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, RESONANCE, 16, 16, 127, true);
    EXPECT_NE(floating.EA->BUFF.pixel(knobFrame), fixture::filmPixel(59, 0, 0));
    EXPECT_EQ(taken(RESONANCE), 127);

    ModuleNew::Win_FlashEA = true;
    ModuleNew::SendParamChange(static_cast<ModuleNew::ChangeKind>(0), RESONANCE, 16, 16, 127, true); // any kind but 99 gives the value
    EXPECT_EQ(floating.EA->BUFF.pixel(knobFrame), fixture::filmPixel(59, 0, 0));
    EXPECT_EQ(taken(RESONANCE), 127);
}

TEST_F(OutgoingTest, WhileHeldBackViewsAndEditBufferFollowButNothingIsSent)
{
    EditX::instance().StatLab->Caption(QStringLiteral("before"));
    editor().Par_SetValue(RESONANCE, 64, false, true);
    Declarations::GonotGuard hold;
    pointer::press(editor(), {115, 229});
    pointer::drag(editor(), {115, 209});
    EXPECT_EQ(control(RESONANCE).xValue, 84);
    EXPECT_EQ(byteAt(RESONANCE), 84);
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 135, 0, 135, 50, true);
    EXPECT_EQ(sequencer().SeqC0->xValue[15], 50);
    EXPECT_EQ(byteAt(135), 50);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
    EXPECT_EQ(status(), QStringLiteral("before"));
}

TEST_F(OutgoingTest, MenuClosedWithoutAChoiceChangesNothing)
{
    struct Case {
        long long model;
        int index;
        long long menu;
    };
    const Case cases[] = {
        {ModuleNew::MODEL_DESKTOP, LFO1_DEST, 40},     // destinations
        {ModuleNew::MODEL_DESKTOP, KNOB1, 105},        // assignable parameters
        {ModuleNew::MODEL_DESKTOP, 96, 999},           // clock modes
        {ModuleNew::MODEL_DESKTOP, LFO1_SHAPE, 38},    // value list
        {ModuleNew::MODEL_KEYBOARD, 73, 400},          // destinations
        {ModuleNew::MODEL_KEYBOARD, 108, 401},         // a track destination
        {ModuleNew::MODEL_KEYBOARD, 98, 113},          // value list
    };
    for (const Case& c : cases) {
        build(c.model);
        editor().Par_SetValue(c.index, 1, false, true);
        popups().clear();
        popups().dismiss();
        ModuleNew::SendParamChange(ModuleNew::ChangeKind::PopUp, c.index, c.menu, control(c.index).NRPN,
                                   control(c.index).Max, true);
        EXPECT_EQ(popups().positions().size(), 1) << c.index;
        EXPECT_EQ(control(c.index).xValue, 1) << c.index;
        EXPECT_EQ(taken(c.index), -1) << c.index;
    }
}

TEST_F(OutgoingTest, ValueMenusByMenuId)
{
    // Desktop destinations: the common list ends without extras; track 2's
    // adds its slew entry.
    ModuleNew::MenuFlag = 99;
    popups().choose({QStringLiteral("OSC"), QStringLiteral("Osc 2 Freq")});
    pointer::press(editor(), {650, 615});
    pointer::release(editor(), {650, 615});
    EXPECT_EQ(ModuleNew::MenuFlag, 0);
    EXPECT_EQ(taken(LFO1_DEST), 2);

    popups().choose({QStringLiteral("Sequencer 1 Slew")});
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::PopUp, 102, 441, 78, 47, true);
    EXPECT_EQ(ModuleNew::MenuFlag, 441);
    EXPECT_EQ(byteAt(102), 47);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{78, 47}}));

    // The value list offers the values 0 to the given highest one.
    popups().choose({CaptionModule::SndValDes(95, 3)});
    pointer::press(editor(), {560, 125});
    pointer::release(editor(), {560, 125});
    EXPECT_EQ(taken(KEY_MODE), 3);
    EXPECT_EQ(CaptionModule::BaseMenu->entries().size(), 6u);

    popups().choose({QStringLiteral("OSC"), CaptionModule::SndParDes105(3)});
    pointer::press(editor(), {1030, 350});
    pointer::release(editor(), {1030, 350});
    EXPECT_EQ(taken(KNOB1), 3);

    popups().choose({QStringLiteral("External")});
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::PopUp, 96, 999, 92, 0, true);
    EXPECT_EQ(taken(96), 2);

    // Keyboard: 400 is its destination menu; 40 is only a value list there.
    build(ModuleNew::MODEL_KEYBOARD);
    popups().choose({QStringLiteral("OSC"), QStringLiteral("Osc 1 Freq")});
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::PopUp, 73, 400, control(73).NRPN, 47, true);
    EXPECT_EQ(ModuleNew::MenuFlag, 400);
    EXPECT_EQ(taken(73), 1);
    popups().choose({QStringLiteral("Osc 1 Freq")});
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::PopUp, 73, 40, control(73).NRPN, 46, true);
    EXPECT_EQ(ModuleNew::MenuFlag, 400);
    EXPECT_EQ(taken(73), 1);
}

TEST_F(OutgoingTest, NoteControlOpensTheNotePickerBelowItAndTheKeyIsTheChange)
{
    for (long long model : {ModuleNew::MODEL_DESKTOP, ModuleNew::MODEL_KEYBOARD}) {
        build(model);
        const int note = model == ModuleNew::MODEL_DESKTOP ? NOTE : 96;
        EditX::instance().move(100, 50);
        pointer::press(editor(), {1100, 205});
        pointer::release(editor(), {1100, 205});
        ASSERT_TRUE(SplitW::exists());
        SplitW& picker = SplitW::instance();
        // Measured from the window's content, below any menu bar.
        EXPECT_EQ(picker.pos(), EditX::instance().Content->mapToGlobal(QPoint(0, 0)) + QPoint(474, 252));
        EXPECT_EQ(picker.width(), 676);
        EXPECT_EQ(picker.ParamX, note);
        EXPECT_TRUE(picker.isVisible());
        EXPECT_EQ(taken(note), -1);

        picker.Piano_C_KeyON(60);
        QList<QByteArray> expected;
        for (int channel = 0; channel < 16; ++channel)
            expected << QByteArray::fromHex(QByteArray::number(0xB0 + channel, 16) + "7b00");
        expected << fixture::nrpnPackets(111, 60);
        EXPECT_EQ(sentSinceLastCheck(), expected);
        EXPECT_EQ(byteAt(note), 60);
        EXPECT_EQ(control(note).xValue, 60);
        setByte(note, fixture::UNWRITTEN);
    }

    // A sequencer step in key mode: the picker offers the lower keys and
    // doubles the key's number.
    SeqClass& track3 = *sequencer().SeqC2;
    track3.KeyMode = true;
    track3.CurrentCnt = 4;
    track3.PopPianoKey();
    SplitW& picker = SplitW::instance();
    EXPECT_EQ(picker.ParamX, 156);
    EXPECT_EQ(picker.width(), 332);
    picker.Piano_C_KeyON(30);
    EXPECT_EQ(track3.xValue[4], 60);
    EXPECT_EQ(byteAt(156), 60);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{156, 60}}));
    picker.Piano_C_KeyON(63);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}

TEST_F(OutgoingTest, IndexRangesDecideTheViews)
{
    // Beyond the program panel's controls: edit buffer and NRPN only.
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 109, 105, 77, 9, true);
    EXPECT_EQ(control(109).xValue, 0);
    EXPECT_EQ(byteAt(109), 9);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{77, 9}}));
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 190, 0, 190, 65, true);
    EXPECT_EQ(byteAt(190), 65);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{190, 65}}));

    // A sequencer step: the editor's panel, the floating one only while open.
    FlashSQ& floating = FlashSQ::instance();
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 135, 0, 135, 70, true);
    EXPECT_EQ(sequencer().SeqC0->xValue[15], 70);
    EXPECT_EQ(floating.SQ->SeqC0->xValue[15], 0);
    ModuleNew::Win_FlashSQ = true;
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 135, 0, 135, 72, true);
    EXPECT_EQ(floating.SQ->SeqC0->xValue[15], 72);
    EXPECT_EQ(byteAt(135), 72);
    sentSinceLastCheck();

    // A track's own step change goes out under the step's index.
    sequencer().SeqC1->SetValue(5, 60, true);
    EXPECT_EQ(byteAt(141), 60);
    EXPECT_EQ(floating.SQ->SeqC1->xValue[5], 60);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{141, 60}}));

    // On the Keyboard 109 is a track destination with a control of its own.
    build(ModuleNew::MODEL_KEYBOARD);
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 109, 400, 79, 9, true);
    EXPECT_EQ(control(109).xValue, 9);
    EXPECT_EQ(taken(109), 9);
    EXPECT_EQ(control(96).xValue, 0);
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 96, 111, control(96).NRPN, 60, true);
    EXPECT_EQ(control(96).xValue, 60);
    EXPECT_EQ(taken(96), 60);
}

TEST_F(OutgoingTest, ModelSelectsTheRoutine)
{
    // The x4 takes the Keyboard's layout: 101 is its tempo, not a destination.
    build(ModuleNew::MODEL_X4);
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 101, 91, 91, 120, true);
    EXPECT_EQ(sequencer().ParS[SeqAE::TEMPO]->xValue, 120);
    EXPECT_EQ(taken(101), 120);

    ModuleNew::ZUVOV_MODEL = 0;
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 101, 91, 91, 100, true);
    EXPECT_EQ(taken(101), -1);

    ModuleNew::SendChangeMessage(3, 30, 10, 10);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}

TEST_F(OutgoingTest, WithoutAnEditorEveryChangeStillReachesEditBufferAndInstrument)
{
    EditorView* const editorView = EditorView::Installed();
    EditorView::Install(nullptr);
    EditX::instance().StatLab->Caption(QStringLiteral("before"));

    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, RESONANCE, 16, 16, 90, true);
    EXPECT_EQ(taken(RESONANCE), 90);
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 135, 0, 135, 50, true);
    EXPECT_EQ(byteAt(135), 50);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{135, 50}}));
    EXPECT_EQ(sequencer().SeqC0->xValue[15], 0);

    // The arpeggiator still switches the sequencer off first, as a change of its own.
    setByte(100, 1);
    ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, 98, 101, control(98).NRPN, 1, true);
    EXPECT_EQ(byteAt(98), 1);
    EXPECT_EQ(byteAt(100), 0);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{101, 0}, {100, 1}}));
    EXPECT_EQ(control(RESONANCE).xValue, 0);
    EXPECT_EQ(status(), QStringLiteral("before"));

    EditorView::Install(editorView);
}
