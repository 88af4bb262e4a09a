// The parameter control's values and its pointer and wheel input: every input
// yields the candidate value the control hands on, and only a changed one.

#include "support/gui/ControlFixture.h"

#include "controls/KelLabel.h"
#include "core/program/CaptionModule.h"

#include <limits>

namespace {

// Desktop rows used below.
constexpr int RESONANCE = 21;   // knob 0-127, 65 x 64
constexpr int OSC_SLOP = 14;    // knob 0-5
constexpr int TEMPO = 95;       // knob 30-250
constexpr int SYNC = 12;        // LED switch, name beside it
constexpr int KEYBOARD = 4;     // centred LED switch, 65 wide
constexpr int LFO1_SHAPE = 42;  // value box 120 x 32, 0-4

} // namespace

TEST_F(ControlTest, SetValueClampsShownValueButPassesTheGivenOne)
{
    KelVirCont& c = control(RESONANCE);
    // The shown number and the knob frame stop at their maximum, 127 and 59, while the caption is
    // still looked up for the given 200. With false as the second argument nothing is handed on,
    // which taken reports as -1.
    c.setValue(200, false);
    EXPECT_EQ(c.xValue, 127);
    EXPECT_EQ(c.KnobIndex, 59);
    EXPECT_EQ(c.xCaption, CaptionModule::SndValDes(c.Param, 200));
    EXPECT_EQ(taken(RESONANCE), -1);

    c.setValue(200, true);
    EXPECT_EQ(taken(RESONANCE), 200);
    EXPECT_EQ(c.xValue, 127);

    // A new control taking 0 paints and shows the text of 0 under its caption id.
    KelVirCont& fine = control(1);
    ASSERT_EQ(fine.xValue, 0);
    // The value equals the current one, so an early return for an unchanged value would leave the
    // caption id standing in place of the text.
    fine.setValue(0, false);
    EXPECT_EQ(fine.xCaption, QStringLiteral("-50"));
}

TEST_F(ControlTest, KnobFrameOfAValue)
{
    struct Case {
        int index;
        long long value, frame;
    };
    // The frames fit (value - Min) * 59 / (Max - Min) with the fraction dropped: 64 gives 64 * 59
    // / 127 = 29.7, so frame 29, and tempo 140 gives 110 * 59 / 220 = 29.5, also 29. The last
    // frame is reached at the maximum alone.
    for (const Case& k : {Case{RESONANCE, 0, 0}, Case{RESONANCE, 1, 0}, Case{RESONANCE, 2, 0},
                          Case{RESONANCE, 63, 29}, Case{RESONANCE, 64, 29},
                          Case{RESONANCE, 126, 58}, Case{RESONANCE, 127, 59},
                          Case{TEMPO, 140, 29}, Case{TEMPO, 30, 0}, Case{TEMPO, 250, 59}}) {
        control(k.index).setValue(k.value, false);
        EXPECT_EQ(control(k.index).KnobIndex, k.frame) << k.index << " at " << k.value;
    }
    KelVirCont onOff;
    onOff.InitializeMe(21, QStringLiteral("x"), 0, 16, 65, 64, 0, 1, KelVirCont::KIND_KNOB, 0, 0, 0);
    EXPECT_EQ(onOff.GetValueK(0), 0);
    EXPECT_EQ(onOff.GetValueK(1), 59);
}

TEST_F(ControlTest, EmptyRangeDrawsAndTakesInputWithoutDividingByZero)
{
    // The slot in ParV is set up again in place with 7 as both minimum and maximum, so dividing by
    // Max - Min would be dividing by zero.
    auto& slot = Module_GenSupport::ParV[RESONANCE];
    slot->InitializeMe(RESONANCE, QStringLiteral("Still"), 85, 205, 65, 64, 7, 7,
                       KelVirCont::KIND_KNOB, 16, 0, 3);
    slot->setValue(7, false);
    EXPECT_EQ(slot->KnobIndex, 0);
    EXPECT_EQ(slot->xValue, 7);
    for (long long mode : {0, 1, 2}) {
        Pref_Module::Pref_Control[1] = mode;
        ASSERT_TRUE(slot->MouseDown(10, 10));
        slot->MouseDrag(60, 5);
        slot->MouseUp(60, 5);
    }
    slot->MouseWheel(1);
    slot->ScaleMe(1.5f);

    KelVirCont slider;
    slider.InitializeMe(RESONANCE, QStringLiteral("s"), 0, 16, 20, 120, 0, 50,
                        KelVirCont::KIND_SLIDER, 0, 0, 0);
    // Fifty values are too few to make a whole value per pixel here, so the integer Range is 0.
    // The thumb then rests at 1, whatever value is set.
    EXPECT_EQ(slider.Range, 0);
    slider.setValue(20, false);
    EXPECT_EQ(slider.ThumbPosition, 1);
}

TEST_F(ControlTest, SliderThumbAndPositionToValue)
{
    KelVirCont& s = *Module_GenSupport::ParV[RESONANCE];
    s.InitializeMe(RESONANCE, QStringLiteral("s"), 0, 16, 20, 120, 0, 127,
                   KelVirCont::KIND_SLIDER, 0, 0, 0);
    // Range is the number of values per pixel. The thumb runs from 64 at the minimum up to 1 at
    // the maximum, because the highest value is at the top.
    EXPECT_EQ(s.Range, 2);
    EXPECT_EQ(s.ThumbSize, 31);
    EXPECT_EQ(s.SliderZone, 120);
    EXPECT_EQ(s.ThumbPosition, 64); // placed for Min
    s.setValue(127, false);
    EXPECT_EQ(s.ThumbPosition, 1);
    // The pointer holds the thumb by its middle, so y 16 already stands for the top. Four pixels
    // lower give 127 - 4 * 2 = 119.
    EXPECT_EQ(s.GetValueV(16), 127);
    EXPECT_EQ(s.GetValueV(20), 119);

    s.setValue(100, false);
    // A slider drag reads the position itself, not the distance from the press: y 20 gives 119,
    // whatever the value and the pressed row were.
    ASSERT_TRUE(s.MouseDown(5, 30));
    s.MouseDrag(5, 20);
    EXPECT_EQ(taken(RESONANCE), 119);
    s.MouseDrag(5, 0); // above the thumb's middle: the highest value
    EXPECT_EQ(taken(RESONANCE), 127);
}

TEST_F(ControlTest, SendChangeClampsTheCandidateAndSendsOnlyAChange)
{
    KelVirCont& c = control(RESONANCE);
    // A number that is no request marks CallType, so that a write to it would show. The candidate
    // -5 is clamped to 0, which is the current value already, and Send_Change neither marks nor
    // sends anything.
    c.CallType = static_cast<KelVirCont::Request>(42);
    c.chValue = -5;
    c.Send_Change();
    EXPECT_EQ(c.chValue, 0);
    EXPECT_EQ(c.CallType, static_cast<KelVirCont::Request>(42));
    EXPECT_EQ(taken(RESONANCE), -1);

    c.chValue = 300;
    c.Send_Change();
    EXPECT_EQ(c.CallType, KelVirCont::Request::ValueSent);
    EXPECT_EQ(taken(RESONANCE), 127);
    EXPECT_EQ(c.xValue, 127); // written back by the outgoing change
}

TEST_F(ControlTest, GeometryKeepsTheTopSixteenHigherAndScales)
{
    KelVirCont& c = control(30); // "Sustain", table top 269
    EXPECT_EQ(c.Top, 253);
    EXPECT_EQ(c.mTop, 253.0f);
    c.ScaleMe(1.5f);
    EXPECT_EQ(c.Top, 379);
    EXPECT_EQ(c.Left, 420);
    EXPECT_EQ(c.Width, 97);
    EXPECT_EQ(c.ImageX.size(), QSize(97, 96));

    c.ScaleMe(0.01f); // 65 x 0.01 truncates to 0
    EXPECT_EQ(c.Width, 0);
    EXPECT_EQ(c.ImageX.size(), QSize(1, 1));
}

TEST_F(ControlTest, ValueChangedAndChangingSkipTheCaptionLookup)
{
    KelVirCont& c = control(RESONANCE);
    c.setValue(10, false);
    c.ValueChanged(10, QStringLiteral("ignored"));
    EXPECT_EQ(c.xCaption, CaptionModule::SndValDes(c.Param, 10));
    c.ValueChanged(500, QStringLiteral("top"));
    EXPECT_EQ(c.xValue, 127);
    EXPECT_EQ(c.KnobIndex, 59);
    EXPECT_EQ(c.xCaption, QStringLiteral("top"));
    c.ValueChanging(0, QStringLiteral("bottom"));
    EXPECT_EQ(c.xValue, 0);
    EXPECT_EQ(c.KnobIndex, 0);
    EXPECT_EQ(c.xCaption, QStringLiteral("bottom"));
    EXPECT_EQ(taken(RESONANCE), -1);
}

TEST_F(ControlTest, VerticalKnobDrag)
{
    KelVirCont& c = control(RESONANCE);
    c.setValue(64, false);
    ASSERT_TRUE(c.MouseDown(30, 40));
    c.MouseDrag(30, 30);
    EXPECT_EQ(taken(RESONANCE), 74);
    EXPECT_EQ(EditX::instance().StatLab->Caption(), QStringLiteral("Trn NRPN Index: 16 Val: 74"));
    c.MouseDrag(30, 20);
    EXPECT_EQ(taken(RESONANCE), 84);
    c.MouseDrag(30, 40);
    EXPECT_EQ(taken(RESONANCE), 64);
    // 160 pixels below the press would make 64 - 160 = -96, which is bounded to 0. Ten pixels
    // further down the candidate is still 0, so nothing goes out.
    c.MouseDrag(30, 200);
    EXPECT_EQ(taken(RESONANCE), 0);
    c.MouseDrag(30, 210);
    EXPECT_EQ(taken(RESONANCE), -1);
    c.MouseUp(30, 210);
    c.MouseDrag(30, 0); // after the release nothing follows
    EXPECT_EQ(taken(RESONANCE), -1);

    // Below 15 values a step takes 15 pixels.
    KelVirCont& slop = control(OSC_SLOP);
    slop.setValue(1, false);
    ASSERT_TRUE(slop.MouseDown(30, 40));
    // 14 pixels are short of a step and change nothing, but they are not lost: one more pixel
    // completes the 15 and raises 1 to 2.
    slop.MouseDrag(30, 26);
    EXPECT_EQ(taken(OSC_SLOP), -1);
    slop.MouseDrag(30, 25);
    EXPECT_EQ(taken(OSC_SLOP), 2);
    slop.MouseDrag(30, 10);
    EXPECT_EQ(taken(OSC_SLOP), 3);
}

TEST_F(ControlTest, VerticalAndHorizontalKnobDrag)
{
    Pref_Module::Pref_Control[1] = 2;
    KelVirCont& c = control(RESONANCE);
    c.setValue(64, false);
    ASSERT_TRUE(c.MouseDown(20, 20));
    c.MouseDrag(30, 24);
    EXPECT_EQ(taken(RESONANCE), 70);

    // Any other motion setting leaves knob drags without effect.
    Pref_Module::Pref_Control[1] = 7;
    // The setting changes while the button is still down, so it is looked up at the drag and not
    // fixed by the press.
    c.MouseDrag(60, 0);
    EXPECT_EQ(taken(RESONANCE), -1);
}

TEST_F(ControlTest, CircularKnobDrag)
{
    KelVirCont& c = control(RESONANCE);
    struct Case {
        long long x, y, offset;
    };
    // The value grows clockwise around the pivot (32, 32), 39 values to the quarter turn: 24 at
    // the left, 63 at the top, 102 at the right. The two points near the bottom, 12 pixels to
    // either side of the middle, give the ends 0 and 127.
    for (const Case& k : {Case{32, 0, 63}, Case{0, 32, 24}, Case{64, 32, 102}, Case{10, 10, 43},
                          Case{20, 60, 0}, Case{44, 60, 127}})
        EXPECT_EQ(c.KnobImg_Turn(k.x, k.y, 32), k.offset) << k.x << "," << k.y;

    Pref_Module::Pref_Control[1] = 0;
    c.setValue(64, false);
    ASSERT_TRUE(c.MouseDown(32, 0));
    // The pointer has not moved since the press, yet 64 becomes 63: the angle gives the value
    // directly and is not added to the value at the press.
    c.MouseDrag(32, 0);
    EXPECT_EQ(taken(RESONANCE), 63);
    c.MouseDrag(64, 32);
    EXPECT_EQ(taken(RESONANCE), 102);
    c.MouseDrag(32, 32); // on the pivot: no angle, no change
    EXPECT_EQ(taken(RESONANCE), -1);

    // A received value moves the knob; the same candidate again sends nothing.
    c.setValue(10, false);
    // The candidate 102 outlives both the event on the pivot and the received 10, and the new one
    // is compared with it, not with the shown value.
    c.MouseDrag(64, 32);
    EXPECT_EQ(taken(RESONANCE), -1);
    c.MouseDrag(0, 32);
    EXPECT_EQ(taken(RESONANCE), 24);
}

TEST_F(ControlTest, WheelStepsOneValuePerEvent)
{
    KelVirCont& knob = control(RESONANCE);
    knob.setValue(127, false);
    EXPECT_FALSE(knob.MouseWheel(120));
    EXPECT_EQ(taken(RESONANCE), -1);
    // The size of the amount does not count, only its sign: -480 lowers the value by one.
    knob.MouseWheel(-480);
    EXPECT_EQ(taken(RESONANCE), 126);

    KelVirCont& led = control(SYNC);
    led.setValue(0, false);
    led.MouseWheel(1);
    EXPECT_EQ(taken(SYNC), 1);
    led.MouseWheel(1);
    EXPECT_EQ(taken(SYNC), -1);

    Pref_Module::Pref_Control[0] = -1;
    knob.MouseWheel(1);
    EXPECT_EQ(taken(RESONANCE), 125);
    knob.MouseWheel(0);
    EXPECT_EQ(taken(RESONANCE), -1);
}

TEST_F(ControlTest, AnyWheelStepStopsAtTheEndsOfTheRange)
{
    KelVirCont& knob = control(RESONANCE);
    // With these steps neither 60 + step nor the negated minimum fits a long long, and signed
    // overflow is undefined in C++. The result has to be the end of the range in the step's
    // direction, so the negative step sends a positive wheel amount to 0.
    for (const long long step : {std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()}) {
        Pref_Module::Pref_Control[0] = step;
        knob.setValue(60, false);
        knob.MouseWheel(1);
        EXPECT_EQ(taken(RESONANCE), step > 0 ? 127 : 0);
        knob.setValue(60, false);
        knob.MouseWheel(-1);
        EXPECT_EQ(taken(RESONANCE), step > 0 ? 0 : 127);
    }
}

TEST_F(ControlTest, ValueBoxAsksForThePopUpFromItsTopStrip)
{
    KelVirCont& box = control(LFO1_SHAPE);
    EXPECT_FALSE(box.MouseDown(50, 20));
    EXPECT_FALSE(box.DownOn);

    ASSERT_TRUE(box.MouseDown(50, 10));
    box.MouseUp(50, 25);
    EXPECT_NE(box.CallType, KelVirCont::Request::PopUpAsked);
    EXPECT_FALSE(box.DownOn);

    ASSERT_TRUE(box.MouseDown(50, 10));
    box.MouseUp(500, 12); // x is not tested
    EXPECT_EQ(box.CallType, KelVirCont::Request::PopUpAsked);
    EXPECT_EQ(taken(LFO1_SHAPE), -1); // the pop-up chooses the value, not the press

    // Reset, because the request left from the press before would satisfy the check below.
    box.CallType = KelVirCont::Request::None;
    box.ScaleMe(1.5f);
    // The strip scales with the box: at 1.5 row 26 still answers and row 27 does not, which fits
    // 18 * 1.5 = 27.
    EXPECT_TRUE(box.MouseDown(50, 26));
    box.MouseUp(50, 26);
    EXPECT_EQ(box.CallType, KelVirCont::Request::PopUpAsked);
    EXPECT_FALSE(box.MouseDown(50, 27));
}

TEST_F(ControlTest, SwitchesToggleWithinTheirLed)
{
    KelVirCont& led = control(SYNC);
    led.setValue(0, false);
    EXPECT_FALSE(led.MouseDown(25, 8));
    EXPECT_EQ(taken(SYNC), -1);
    // Column 24 is the last one that toggles. The press returns false here too, so false does not
    // mean that nothing happened.
    EXPECT_FALSE(led.MouseDown(24, 8));
    EXPECT_EQ(taken(SYNC), 1);
    EXPECT_FALSE(led.MouseDown(0, 8));
    EXPECT_EQ(taken(SYNC), 0);

    KelVirCont& centred = control(KEYBOARD);
    auto toggles = [&](long long x) {
        // Put back to 0 before each press, so that every column is judged on its own; otherwise
        // every second hit would toggle back to 0.
        centred.setValue(0, false);
        centred.MouseDown(x, 10);
        return taken(KEYBOARD) == 1;
    };
    EXPECT_FALSE(toggles(22));
    for (long long x = 23; x <= 42; ++x)
        EXPECT_TRUE(toggles(x)) << x;
    EXPECT_FALSE(toggles(43));
    centred.ScaleMe(2.0f);
    ASSERT_EQ(centred.Width, 130);
    EXPECT_FALSE(toggles(45));
    EXPECT_TRUE(toggles(46));
    EXPECT_TRUE(toggles(84));
    EXPECT_FALSE(toggles(85));

    // A switch whose value is 2 toggles to 0.
    auto& slot = Module_GenSupport::ParV[SYNC];
    slot->InitializeMe(SYNC, QStringLiteral("Three"), 125, 22, 105, 16, 0, 2, KelVirCont::KIND_LED,
                       10, 0, 2);
    slot->setValue(2, false);
    slot->MouseDown(3, 3);
    EXPECT_EQ(taken(SYNC), 0);
}

TEST_F(ControlTest, KindsWithoutAClickDeclineThePress)
{
    build(ModuleNew::MODEL_KEYBOARD);
    KelVirCont& pan = control(40); // "Pan Spread", no control kind of its own
    EXPECT_FALSE(pan.MouseDown(30, 30));
    pan.MouseDrag(30, 0);
    EXPECT_EQ(taken(40), -1);

    KelVirCont latch;
    latch.InitializeMe(0, QString(), 0, 16, 20, 20, 0, 1, KelVirCont::KIND_LATCH, 0, 0, 0);
    EXPECT_EQ(latch.KnobIndex, 2);
    EXPECT_FALSE(latch.MouseDown(5, 5));
    EXPECT_TRUE(latch.DragOn);
}

TEST_F(ControlTest, ChangeForAnIndexOutsideTheProgramIsDropped)
{
    for (long long index : {-1LL, 200LL, 255LL, 100000LL})
        ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, index, 0, 5, 64, true);
    const QByteArray& data = *Declaration_Module::EVL_EDIT->Data;
    // Every byte starts as UNWRITTEN, so comparing the whole block shows a stray write at any
    // place in it.
    EXPECT_EQ(data, QByteArray(MH_Program::BLOCK_SIZE, fixture::UNWRITTEN));
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}

TEST_F(ControlTest, WhileSendingIsHeldBackTheChangeIsStillShownAndStored)
{
    KelVirCont& c = control(RESONANCE);
    c.setValue(64, false);
    {
        // The guard ends with this block and the checks follow it, so they also show that a change
        // held back is not sent later.
        Declarations::GonotGuard hold;
        ASSERT_TRUE(c.MouseDown(30, 40));
        c.MouseDrag(30, 30);
    }
    EXPECT_EQ(c.xValue, 74);
    EXPECT_EQ(Declaration_Module::EVL_EDIT->Data->at(RESONANCE), char(74));
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
}
