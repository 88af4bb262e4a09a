// The sequencer panel under the mouse and the wheel: what a press hits, how
// the step buttons cycle, how drags in slider and pen mode follow the pointer
// at every scale, where the wheel acts, the note picker strip, the zoom
// window's contextual click and the per-track buttons. Every change reaches
// the instrument as exactly its step's NRPN.

#include "PanelFixture.h"

#include "controls/KelBut.h"
#include "dialogs/SplitW.h"
#include "sequencer/SeqEdit.h"
#include "sequencer/SeqFun.h"

namespace {

class PanelMouse : public PanelTest {
protected:
    static void rightClick(QWidget& w, QPoint pos)
    {
        pointer::send(w, QEvent::MouseButtonPress, pos, Qt::RightButton, Qt::RightButton);
        pointer::send(w, QEvent::MouseButtonRelease, pos, Qt::RightButton, Qt::NoButton);
    }
    // Turns the wheel with the pointer last seen at `seen`; the event itself reports `reported`.
    static void wheelAt(QPoint seen, QPoint reported, int qtDelta)
    {
        pointer::send(panel(), QEvent::MouseMove, seen, Qt::NoButton, Qt::NoButton);
        QWheelEvent e(QPointF(reported), panel().mapToGlobal(QPointF(reported)), QPoint(), QPoint(0, qtDelta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&panel(), &e);
    }
    static void setSteps(long long t, long long v)
    {
        for (long long s = 0; s < 16; ++s)
            panel().Seq_SetValue(16 * t + s, v, false, false);
    }
};

} // namespace

TEST_F(PanelMouse, HitTestsControlsTracksAndTheStripsBelowThemWithStrictEdges)
{
    struct Case {
        QPoint p;
        long long hit;
    } const cases[] = {
        {{138, 3}, 1000},  {{137, 3}, -1},    {{138, 2}, -1},    {{595, 100}, -1}, {{594, 159}, 1000},
        {{300, 160}, -1},  {{300, 161}, 1010}, {{300, 165}, 1010}, {{300, 166}, -1}, {{300, 170}, 1001},
        {{300, 660}, 1013}, {{20, 50}, 0},    {{620, 60}, 7},    {{740, 30}, 4},   {{100, 160}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(panel().FindControl(c.p.x(), c.p.y()), c.hit) << c.p.x() << "," << c.p.y();
    const struct {
        QPoint p;
        long long row;
    } zones[] = {{{700, 100}, 1}, {{700, 250}, -1}, {{100, 160}, -1}, {{7, 2}, -1}, {{8, 2}, 1}, {{618, 650}, 4}};
    for (const auto& z : zones)
        EXPECT_EQ(panel().FindFlash(z.p.x(), z.p.y()), z.row) << z.p.x() << "," << z.p.y();
}

TEST_F(PanelMouse, AStepsButtonCyclesThroughItsMarkersAndBack)
{
    setSteps(0, 60);
    setSteps(1, 60);
    struct Case {
        long long track;
        QList<long long> values;
    } const cases[] = {{0, {126, 127, 60, 126}}, {1, {126, 60, 126}}};
    for (const Case& c : cases) {
        for (long long v : c.values) {
            pointer::click(panel(), at(c.track, 3, 14));
            EXPECT_EQ(track(c.track).xValue[3], v);
            EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{120 + 16 * c.track + 3, v}}));
        }
    }
    // Below the button band a press changes nothing until the pointer moves.
    setSteps(0, 60);
    pointer::press(panel(), at(0, 4, 15));
    EXPECT_EQ(track(0).xValue[4], 60);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
    pointer::release(panel(), at(0, 4, 15));
}

TEST_F(PanelMouse, SliderDragsFollowThePointerAtEveryScaleAndSendOnlyChanges)
{
    setSteps(0, 60);
    pointer::press(panel(), at(0, 2, 60));
    struct Move {
        int x, y;
        long long value;
        bool sent;
    } const moves[] = {{0, 10, 125, true}, {0, 100, 43, true}, {0, 100, 43, false}, {0, 400, 0, true},
                       {200, 60, 83, true}};
    for (const Move& m : moves) {
        pointer::drag(panel(), QPoint(at(0, 2, 0).x() + m.x, int(track(0).Top) + m.y));
        EXPECT_EQ(track(0).xValue[2], m.value) << m.y;
        EXPECT_EQ(sentSinceLastCheck(), m.sent ? fixture::nrpns({{122, m.value}}) : QList<QByteArray>());
    }
    EXPECT_EQ(track(0).xValue[9], 60) << "moving sideways keeps the pressed step";
    pointer::release(panel(), at(0, 2, 60));

    // At any scale the value is the height the pointer points at: the step's
    // LED ends up just above the pointer.
    for (float scale : {0.5f, 0.8f, 1.5f}) {
        panel().resize(int(1150 * scale), int(670 * scale));
        panel().ScaleMe(scale);
        const SeqClass& tr = track(1);
        pointer::press(panel(), at(1, 7, static_cast<long long>(40 * scale)));
        for (int designY : {20, 60, 100, 139}) {
            const int y = int(tr.Top + designY * scale);
            pointer::drag(panel(), QPoint(at(1, 7, 0).x(), y));
            const long long v = tr.xValue[7];
            EXPECT_EQ(v, std::clamp(143 - static_cast<long long>(std::trunc((y - tr.Top) / double(scale))), 0LL, 125LL)) << scale;
            const long long ledTop = tr.SliderTop + static_cast<long long>(std::trunc(scale * double(139 - v)));
            // One design unit above it, give or take the truncations.
            EXPECT_LE(std::abs(ledTop - y), 2.0 + scale) << "scale " << scale << " y " << designY;
        }
        pointer::release(panel(), at(1, 7, 0));
        (void)sentSinceLastCheck();
    }
}

TEST_F(PanelMouse, PenModeDrawsThePointersHeightIntoEveryStepItCrosses)
{
    setSteps(2, 10);
    for (long long t = 0; t < 4; ++t)
        track(t).DrawMode = 1;
    pointer::press(panel(), at(2, 2, 100));
    for (long long s = 2; s <= 5; ++s)
        pointer::drag(panel(), at(2, s, 50));
    const long long v = 143 - 50;
    for (long long s = 0; s < 16; ++s)
        EXPECT_EQ(track(2).xValue[s], s >= 2 && s <= 5 ? v : 10) << s;
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{154, v}, {155, v}, {156, v}, {157, v}}));
    // On a slot border the drag hits no step.
    pointer::drag(panel(), QPoint(int(track(2).Left + 28 * 6), int(track(2).Top + 20)));
    EXPECT_EQ(track(2).CurrentCnt, -1);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
    pointer::release(panel(), at(2, 5, 50));
}

TEST_F(PanelMouse, TheWheelActsWhereThePointerWasLastSeenOneStepANotch)
{
    setSteps(0, 125);
    // Before any move the wheel is at (0, 0): nothing there.
    QWheelEvent first(QPointF(at(0, 3, 60)), QPointF(), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&panel(), &first);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());

    // Positive (a step down, in the controls' sign) raises by the wheel preference, through the markers.
    for (long long expected : {126, 127, 127}) {
        wheelAt(at(0, 3, 60), at(3, 9, 60), -120);
        EXPECT_EQ(track(0).xValue[3], expected);
        EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{123, expected}})) << "sent also when held";
    }
    EXPECT_EQ(track(3).xValue[9], 0);
    setSteps(1, 0);
    wheelAt(at(1, 0, 60), at(1, 0, 60), 120);
    EXPECT_EQ(track(1).xValue[0], 0);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{136, 0}}));
    // Half notches add up to one step.
    wheelAt(at(1, 0, 60), at(1, 0, 60), -60);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
    wheelAt(at(1, 0, 60), at(1, 0, 60), -60);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{136, 1}}));
    // A wheel preference far beyond the range is held before it is added.
    for (long long d : {std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()}) {
        Pref_Module::Pref_Control[0] = d;
        wheelAt(at(1, 0, 60), at(1, 0, 60), -120);
        EXPECT_TRUE(track(1).xValue[0] == 0 || track(1).xValue[0] == 126) << track(1).xValue[0];
        (void)sentSinceLastCheck();
    }
    // Over a strip below a track the wheel does nothing.
    Pref_Module::Pref_Control[0] = 1;
    wheelAt(QPoint(300, 163), QPoint(300, 163), -120);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}

TEST_F(PanelMouse, AReleaseInTheStripBelowATrackOpensTheNotePickerForItsCurrentStep)
{
    setSteps(1, 40);
    pointer::click(panel(), at(1, 4, 60)); // step 4 becomes the current step
    pointer::press(panel(), QPoint(300, 328));
    pointer::release(panel(), QPoint(900, 20)); // anywhere
    EXPECT_FALSE(SplitW::exists() && SplitW::instance().isVisible()) << "numbers, not notes";
    track(1).KeyMode = true;
    pointer::press(panel(), QPoint(300, 328));
    pointer::release(panel(), QPoint(300, 328));
    ASSERT_TRUE(SplitW::exists());
    EXPECT_EQ(SplitW::instance().ParamX, 136 + 4);
    SplitW::instance().Piano_C_KeyON(30);
    EXPECT_EQ(track(1).xValue[4], 60);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{140, 60}}));
}

TEST_F(PanelMouse, AContextualClickFillsAndShowsTheZoomWindowOnTheClickedRow)
{
    for (int i = 0; i < 64; ++i)
        setByte(120 + i, (i * 5) % 126);
    setByte(102, 2);
    rightClick(panel(), QPoint(700, 100));
    FlashSQ& window = FlashSQ::instance();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("SEQUENCER 1"));
    EXPECT_EQ(window.size(), QSize(802, 165));
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(zoom().track(i / 16)->xValue[i % 16], (i * 5) % 126);
    EXPECT_TRUE(zoom().track(1)->KeyMode);
    EXPECT_FALSE(zoom().track(0)->KeyMode);
    EXPECT_FALSE(Declarations::GONOT);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
    EXPECT_EQ(panel().CurControl, -1) << "a contextual click starts nothing";

    window.hide();
    rightClick(panel(), QPoint(700, 250));
    EXPECT_FALSE(window.isVisible());
    panel().resize(575, 335);
    panel().ScaleMe(0.5f);
    rightClick(panel(), QPoint(50, 100));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("SEQUENCER 2"));
    EXPECT_EQ(window.size(), QSize(612, 165));
    EXPECT_EQ(zoom().pos(), QPoint(-7, -166));

    // The zoom window's own panel edits the same way, and shows its change.
    setSteps(0, 0);
    (void)zoom().grab(); // the panel's picture is made at its first paint
    pointer::press(zoom(), QPoint(137 + 14, 2 + 60));
    pointer::drag(zoom(), QPoint(137 + 14, 2 + 43));
    EXPECT_EQ(zoom().track(0)->xValue[0], 100);
    EXPECT_EQ(zoom().BUFF.copy(int(zoom().track(0)->SliderLeft[0]), int(zoom().track(0)->SliderTop), 27, 153),
              zoom().track(0)->SliderP[0]);
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{120, 100}}));
    EXPECT_EQ(track(0).xValue[0], 100) << "the editor's panel follows";
}

TEST_F(PanelMouse, TheTrackButtonsResetOpenTheFunctionsAndTheStepEditor)
{
    setSteps(2, 0);
    for (int i = 0; i < 16; ++i)
        setByte(152 + i, 0);
    pointer::click(*panel().ResetBut[2], QPoint(10, 5));
    QList<QByteArray> expected;
    for (int s = 0; s < 16; ++s)
        expected << fixture::nrpnPackets(152 + s, 126);
    EXPECT_EQ(sentSinceLastCheck(), expected);
    EXPECT_EQ(track(2).xValue[10], 126);
    pointer::press(*panel().ResetBut[2], QPoint(10, 5));
    pointer::release(*panel().ResetBut[2], QPoint(80, 5)); // released outside
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());

    pointer::click(*panel().FunBut[1], QPoint(10, 5));
    ASSERT_TRUE(SeqFun::exists());
    EXPECT_EQ(Seq_Module::SeqFunSeq, 1);
    pointer::click(*panel().EditBut[3], QPoint(10, 5));
    ASSERT_TRUE(SeqEdit::exists());
    EXPECT_EQ(SeqEdit::instance().SeqN, 3);
    EXPECT_TRUE(sentSinceLastCheck().isEmpty()) << "opening the step editor sends nothing";
}
