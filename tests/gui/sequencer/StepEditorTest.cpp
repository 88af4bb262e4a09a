// The step editor: a track loaded without sending, steps set from the scroll
// bars, the piano and the instrument's keyboard (through the input filter),
// whole-track moves, the octave shift with its labels and piano marks, and
// closing.

#include "PanelFixture.h"

#include "controls/LittleArrows.h"
#include "core/midi/Program_Module.h"
#include "performance/GrandPiano_Class.h"
#include "sequencer/SeqEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Works SeqEdit through its scroll bars, its on-screen piano and a simulated keyboard, and checks
// the step values, stored bytes and NRPNs that result. Up to 125 a step value is twice the note
// number, so 120 is note 60, and an odd value lies one above its note. Step s of track t is both
// byte and NRPN 120 + 16 * t + s. The editor() helper goes through instance(), which makes a new
// editor after a close, so SeqEdit::exists() has to be asked first whether one is open.
class StepEditor : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        for (int i = 0; i < 64; ++i)
            setByte(120 + i, (i * 9) % 120);
    }
    static SeqEdit& editor() { return SeqEdit::instance(); }
    static QByteArray noteOn(int note, int velocity, int channel = 0)
    {
        const char bytes[3] = {char(0x90 + channel), char(note), char(velocity)};
        return QByteArray(bytes, 3);
    }
    // Sends from the simulated instrument and delivers at once, so the editor has reacted when
    // this returns.
    void fromKeyboard(const QByteArray& message)
    {
        synth.send(message);
        synth.deliver();
    }
    // Fills track 1 from its first step and reopens the editor on it, which also puts the
    // selection back to step 0. What was sent so far is discarded, so the next check sees only the
    // action under test.
    static void loadValues(std::initializer_list<int> values)
    {
        int s = 0;
        for (int v : values)
            setByte(120 + 16 * 1 + s++, v);
        editor().ShowMe(0, 1);
        (void)sentSinceLastCheck();
    }
    static QList<QByteArray> steps(long long t, const std::array<long long, 16>& values)
    {
        QList<QByteArray> packets;
        for (int s = 0; s < 16; ++s)
            packets << fixture::nrpnPackets(120 + 16 * t + s, values[size_t(s)]);
        return packets;
    }
};

} // namespace

TEST_F(StepEditor, OpensOnATrackWithoutSendingAndSelectsTheFirstStep)
{
    setByte(120 + 32 + 6, 127);
    editor().ShowMe(0, 2);
    EXPECT_EQ(editor().windowTitle(), QStringLiteral("Sequencer Edit"));
    EXPECT_EQ(editor().size(), QSize(870, 431));
    EXPECT_TRUE(Program_Module::SeqEdit_Win);
    EXPECT_EQ(editor().SeqN, 2);
    EXPECT_EQ(editor().Cur_Pos, 0);
    for (int s = 0; s < 16; ++s) {
        EXPECT_EQ(editor().StepVal[size_t(s)], byteAt(152 + s));
        // The bars run the other way round: step value 127 is bar position 0, and step value 0 is
        // position 127.
        EXPECT_EQ(editor().SlidS[size_t(s)]->value(), 127 - byteAt(152 + s));
    }
    EXPECT_EQ(editor().StepVal[6], 127) << "no limit of the panel's tracks here";
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
    EXPECT_EQ(editor().OfsKey->currentText(), QStringLiteral("NONE"));
    EXPECT_TRUE(editor().AutoI->isChecked());

    // No other track, step or value is taken.
    const auto values = editor().StepVal;
    // These calls lie just outside the limits: tracks run from 0 to 3, steps from 0 to 15 and
    // values from 0 to 127. A refused call must leave the track, the selection and the step values
    // alone and send nothing.
    for (long long t : {-1LL, 4LL})
        editor().ShowMe(0, t);
    EXPECT_EQ(editor().SeqN, 2);
    for (long long step : {-1LL, 16LL, 1000LL})
        editor().ChangeStepVal(step, 5);
    for (long long value : {-1LL, 128LL})
        editor().ChangeStepVal(3, value);
    editor().ChangeStepNo(-4);
    editor().ChangeStepNo(16);
    EXPECT_EQ(editor().StepVal, values);
    EXPECT_EQ(editor().Cur_Pos, 0);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}

TEST_F(StepEditor, ScrollBarsAndPianoKeysSetTheSelectedStepAndSendItOnce)
{
    editor().ShowMe(0, 1);
    // Moving a bar also selects its step. Position 0 is value 127, sent and stored unchanged at
    // 120 + 16 + 5 = 141, while the panel's track stops at 126.
    editor().SlidS[5]->setValue(0);
    EXPECT_EQ(editor().Cur_Pos, 5);
    EXPECT_EQ(editor().StepVal[5], 127);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{141, 127}}));
    EXPECT_EQ(byteAt(141), 127);
    EXPECT_EQ(track(1).xValue[5], 126) << "the panel shows its own limit";
    editor().SlidS[5]->setValue(127);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{141, 0}}));

    // The eleventh key (a black one) enters 20; the selection stays.
    editor().ChangeStepNo(3);
    // Keys count from 0, so this is key 10, whose note 10 doubles to 20. The click is at y 40 to
    // hit the black key; the white keys further down are clicked at y 80.
    pointer::click(*editor().GrandP, QPoint(int(GrandPiano_Class::KeyLeft(10)) + 5, 40));
    EXPECT_EQ(editor().StepVal[3], 20);
    EXPECT_EQ(editor().Cur_Pos, 3);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{139, 20}}));
    // Five octaves up every key is note 60 or more; above 63 nothing is entered.
    for (int k = 0; k < 5; ++k)
        pointer::click(*editor().ButO[1], QPoint(5, 5));
    EXPECT_EQ(editor().transp, 5);
    // The shift counts octaves: key 2 becomes note 2 + 60 = 62, value 124, while key 4 becomes
    // note 64, value 128, and is refused.
    pointer::click(*editor().GrandP, QPoint(int(GrandPiano_Class::KeyLeft(2)) + 5, 80));
    EXPECT_EQ(editor().StepVal[3], 124);
    pointer::click(*editor().GrandP, QPoint(int(GrandPiano_Class::KeyLeft(4)) + 5, 80));
    EXPECT_EQ(editor().StepVal[3], 124);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{139, 124}}));
}

TEST_F(StepEditor, NotesFromTheInstrumentsKeyboardFillStepAfterStep)
{
    editor().ShowMe(0, 0);
    fromKeyboard(noteOn(60, 100));
    EXPECT_EQ(editor().StepVal[0], 120);
    EXPECT_EQ(editor().Cur_Pos, 1);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{120, 120}}));
    fromKeyboard(noteOn(60, 0)); // the key's release, as most keyboards send it
    EXPECT_EQ(editor().Cur_Pos, 1);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
    fromKeyboard(noteOn(64, 90, 5)); // any channel; 128 is no value but the step advances
    EXPECT_EQ(editor().StepVal[1], byteAt(121));
    EXPECT_EQ(editor().Cur_Pos, 2);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());

    // The offset for the instrument's keyboard is separate from the piano's shift. Here 60 - 48 =
    // 12 gives 24; with "+1 Oct", 52 + 12 = 64 gives 128, which is not entered although the step
    // still advances.
    editor().OfsKey->setCurrentIndex(0); // "-4 Oct"
    fromKeyboard(noteOn(60, 1));
    EXPECT_EQ(editor().StepVal[2], 24);
    editor().OfsKey->setCurrentIndex(5); // "+1 Oct"
    fromKeyboard(noteOn(52, 1));
    EXPECT_EQ(editor().Cur_Pos, 4);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{122, 24}}));

    // Unticked, a note stays on its step; the last step is followed by the first.
    editor().OfsKey->setCurrentIndex(4);
    editor().AutoI->setChecked(false);
    fromKeyboard(noteOn(40, 1));
    fromKeyboard(noteOn(41, 1));
    EXPECT_EQ(editor().StepVal[4], 82);
    EXPECT_EQ(editor().Cur_Pos, 4);
    editor().AutoI->setChecked(true);
    editor().ChangeStepNo(15);
    fromKeyboard(noteOn(10, 1));
    EXPECT_EQ(editor().StepVal[15], 20);
    EXPECT_EQ(editor().Cur_Pos, 0);
    (void)sentSinceLastCheck();

    // Closed, it hears nothing; a new one starts over.
    editor().PushButton1->click();
    EXPECT_FALSE(SeqEdit::exists());
    EXPECT_FALSE(Program_Module::SeqEdit_Win);
    fromKeyboard(noteOn(50, 1));
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
    EXPECT_FALSE(SeqEdit::exists());
    EXPECT_EQ(editor().KeyOffset, 0);
    EXPECT_EQ(editor().transp, 0);
}

TEST_F(StepEditor, TheTrackMovesAsAWholeOnlyWithinItsBounds)
{
    // Moved by one, the track may end exactly on 0 or 125; moved by an octave, a low of 12 or a
    // high of 113 is already refused, while 13 and 112 still move. Only the side moved towards
    // counts: in the last row 127 goes down to 126.
    struct Case {
        int low, high, d;
        bool moves;
    } const cases[] = {
        {0, 50, -1, false},  {1, 50, -1, true},   {3, 125, 1, false}, {3, 124, 1, true},
        {12, 50, -12, false}, {13, 50, -12, true}, {3, 113, 12, false}, {3, 112, 12, true},
        {3, 127, -1, true},
    };
    for (const Case& c : cases) {
        loadValues({c.low, c.high, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40});
        const auto before = editor().StepVal;
        editor().Transpose(c.d);
        auto after = before;
        if (c.moves)
            for (auto& v : after)
                v += c.d;
        EXPECT_EQ(editor().StepVal, after) << c.low << " " << c.high << " " << c.d;
        EXPECT_EQ(sentSinceLastCheck(), c.moves ? steps(1, after) : QList<QByteArray>());
        // A move sets the steps one after another and leaves the last one selected; a refused move
        // leaves the selection where loadValues put it.
        EXPECT_EQ(editor().Cur_Pos, c.moves ? 15 : 0);
    }
    // The arrows: TransS by one, TransO by an octave.
    loadValues({20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20});
    // Pressed near its top an arrow control counts up, pressed lower down it counts down: 20 + 12
    // - 1 = 31.
    pointer::press(*editor().TransO, QPoint(5, 3));
    pointer::release(*editor().TransO, QPoint(5, 3));
    pointer::press(*editor().TransS, QPoint(5, 20));
    pointer::release(*editor().TransS, QPoint(5, 20));
    EXPECT_EQ(editor().StepVal[7], 31);
}

TEST_F(StepEditor, TheOctaveShiftMovesTheLabelsAndThePianosMarks)
{
    loadValues({48, 50, 120, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    GrandPiano_Class& piano = *editor().GrandP;
    // Marks are kept by key, not by note: values 48, 50 and 120 are notes 24, 25 and 60, and under
    // a shift of 1 the same notes lie 12 keys lower, at 12, 13 and 48.
    EXPECT_TRUE(piano.KON[24] && piano.KON[25] && piano.KON[60]);
    pointer::press(*editor().ButO[1], QPoint(5, 5));
    EXPECT_TRUE(editor().ButO_Down[1]);
    pointer::release(*editor().ButO[1], QPoint(5, 5));
    EXPECT_FALSE(editor().ButO_Down[1]);
    EXPECT_EQ(editor().transp, 1);
    EXPECT_TRUE(piano.KON[12] && piano.KON[13] && piano.KON[48]);
    EXPECT_FALSE(piano.KON[24]);
    // A key press enters the key's note under the shift: the marks agree with it.
    editor().ChangeStepNo(3);
    pointer::click(piano, QPoint(int(GrandPiano_Class::KeyLeft(12)) + 5, 80));
    EXPECT_EQ(editor().StepVal[3], 48);
    pointer::click(*editor().ButO[0], QPoint(5, 5));
    // The first click has already brought the shift to 0, and this one must not take it below.
    pointer::click(*editor().ButO[0], QPoint(5, 5));
    EXPECT_EQ(editor().transp, 0);

    // The bars name the octaves from the shift.
    auto whiteColumns = [](SeqEditCanvas& bar) {
        // Counts the columns holding at least one light pixel, as a measure of how much room the
        // labels take. A new QImage has undefined pixels until it is filled, and rendering without
        // the window background keeps that black behind the text.
        QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) > 200) {
                    ++count;
                    break;
                }
        return count;
    };
    const int before = whiteColumns(*editor().KBar);
    for (int k = 0; k < 5; ++k)
        editor().ChangeTrans(1);
    EXPECT_GT(whiteColumns(*editor().KBar), before) << "\"C5\" to \"C11\" take more room than \"C0\" to \"C6\"";
    EXPECT_GT(whiteColumns(*editor().NBar), 0);
}

TEST_F(StepEditor, StepButtonsShowTheSelectedStepPressedAndNameTheirNotes)
{
    // Half the value splits into octave and note: 50 gives 25, two octaves and one semitone, so
    // C#2. An odd value adds a plus, and 126 and 127 have names of their own instead of a note.
    const struct {
        long long value;
        const char* caption;
    } names[] = {{120, "C5"}, {121, "C+5"}, {0, "C0"}, {50, "C#2"}, {125, "D+5"}, {126, "RST"}, {127, "OFF"}};
    for (const auto& n : names)
        EXPECT_EQ(SeqEdit::StepCaption(n.value), QString::fromLatin1(n.caption));

    editor().ShowMe(0, 0);
    editor().ChangeStepNo(3);
    const QImage pressed = editor().ButS[3]->grab().toImage();
    const QImage released = editor().ButS[4]->grab().toImage();
    EXPECT_EQ(pressed.pixel(30, 15), 0xFF041A31);
    EXPECT_EQ(released.pixel(30, 15), 0xFF07274B);
    EXPECT_EQ(pressed.pixel(37, 5), 0xFF3D91ED) << "lit on its right edge";
    EXPECT_EQ(released.pixel(1, 5), 0xFF3D91ED) << "lit on its left edge";
}
