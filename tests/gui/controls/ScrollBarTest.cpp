// The drawn scroll bar: its position and range, presses on arrows, track and
// thumb, the thumb drag, the wheel, a tied list, and what it draws.

#include "Probe.h"

#include "controls/List_BoxClass.h"
#include "controls/LscrollClass.h"
#include "core/app/BundleItems.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr QRgb TRACK = 0xFF808080;
constexpr QRgb TRACK_FRAME = 0xFF616161;

// The host is a fixture member, so each test gets a fresh one, and the bars made for it go away
// with it.
class ScrollBarTest : public ::testing::Test {
protected:
    LscrollClass& bar(long long orient, int width, int height, long long max = 100)
    {
        // The host owns the bar through Qt's parent link. A test can therefore hold several
        // references at once, and they stay valid until it ends.
        auto* b = new LscrollClass(&host);
        b->Orient = orient;
        b->Max = max;
        b->setGeometry(0, 0, width, height);
        return *b;
    }

    QWidget host;
};

} // namespace

TEST_F(ScrollBarTest, APositionIsClampedAndOnlyANewValueRaisesChanged)
{
    LscrollClass& b = bar(0, 16, 100);
    QSignalSpy changed(&b, &LscrollClass::Changed);
    // The bar starts at 0 and -5 is clamped to 0, so neither call changes the value and Changed
    // stays silent.
    b.SetPosition(0, true);
    b.SetPosition(-5, true);
    EXPECT_EQ(changed.size(), 0);
    // Writing the field directly raises nothing: the single Changed counted below comes from
    // SetPosition, which moves 40 to the clamped 100.
    b.Value = 40;
    b.SetPosition(500, false);
    EXPECT_EQ(b.Value, 100);
    EXPECT_EQ(changed.size(), 1);
    b.SetPosition(100, true);
    EXPECT_EQ(changed.size(), 1);

    b.Max = -2; // a tied list with fewer rows than fit
    // 7 passes the lower bound of 0 and is then cut to -2. With the bounds applied the other way
    // round the result would be 0.
    b.SetPosition(7, true);
    EXPECT_EQ(b.Value, -2) << "the upper bound is applied last";
}

TEST_F(ScrollBarTest, ArrowsStepByTheLargeChangeVerticallyAndByOneHorizontally)
{
    LscrollClass& v = bar(0, 16, 200);
    // The large change is 10, so 3 - 10 = -7 is clamped to 0, and from 96 the step to 106 is
    // clamped to 100.
    v.Value = 3;
    probe::click(v, QPoint(8, 5));
    EXPECT_EQ(v.Value, 0);
    v.Value = 96;
    probe::click(v, QPoint(8, 195));
    EXPECT_EQ(v.Value, 100);

    LscrollClass& h = bar(1, 280, 16);
    h.Value = 3;
    probe::click(h, QPoint(5, 8));
    EXPECT_EQ(h.Value, 2);
    probe::click(h, QPoint(275, 8));
    EXPECT_EQ(h.Value, 3);
    // The track beside the thumb pages by the large change in both forms.
    probe::click(h, QPoint(200, 8));
    EXPECT_EQ(h.Value, 13);
}

TEST_F(ScrollBarTest, TheThumbIncludesBothEndsAndItsDragCentresItOnThePointer)
{
    LscrollClass& b = bar(0, 16, 200);
    b.Value = 20;
    // s = 126 / 100 = 1.26: the thumb's top at truncate(20 x 1.26 + 16) = 41.
    probe::press(b, QPoint(8, 41 + 42));
    // The pointer hasn't moved since the press, yet the value changes, because the thumb's middle
    // jumps to the pointer: 83 - 21 - 16 = 46 pixels of travel, or about 36 instead of 20.
    probe::drag(b, QPoint(8, 41 + 42));
    EXPECT_NE(b.Value, 20) << "a thumb press: the first movement moves it";
    probe::release(b, QPoint(8, 41 + 42));
    // The drag has moved the thumb, so the value is set back to make the next press land just past
    // its lower end.
    b.Value = 20;
    probe::click(b, QPoint(8, 41 + 43));
    EXPECT_EQ(b.Value, 30) << "one pixel further pages";

    LscrollClass& short_ = bar(0, 16, 100);
    struct Drag {
        int y;
        long long value;
    };
    // The track is 100 - 32 = 68 high and the thumb 42, which leaves 26 pixels of travel. A
    // pointer at 37 (16 + 21) gives 0, at 63 gives 26 / 0.26 = 100, and at 50 gives 13 / 0.26 =
    // 50.
    for (const Drag d : {Drag{37, 0}, Drag{63, 100}, Drag{50, 50}}) {
        short_.Value = 0;
        probe::press(short_, QPoint(8, 30));
        probe::drag(short_, QPoint(8, d.y));
        probe::release(short_, QPoint(8, d.y));
        EXPECT_EQ(short_.Value, d.value) << d.y;
    }
}

TEST_F(ScrollBarTest, EachWheelNotchStepsOnceAndTheEventGoesOnToTheParent)
{
    LscrollClass& b = bar(0, 16, 200);
    b.Value = 10;
    EXPECT_FALSE(probe::wheel(b, QPoint(8, 100), 120));
    EXPECT_EQ(b.Value, 11) << "a negative step (Qt's positive delta) moves forward, by one";
    // A delta of -360 is three notches of 120, so the value goes from 11 to 8. The false result
    // means the event was not accepted.
    EXPECT_FALSE(probe::wheel(b, QPoint(8, 100), -360));
    EXPECT_EQ(b.Value, 8);
}

TEST_F(ScrollBarTest, ATiedBarTakesRangeHeightAndVisibilityFromItsList)
{
    List_BoxClass list(&host);
    list.SetScrollBarVertical(false);
    list.setGeometry(0, 0, 200, 272);
    // The host isn't shown here, and Qt polishes a widget only when it is about to be shown, so
    // the polish is forced by hand before rows are added.
    list.ensurePolished();
    // The height of 131 differs from the list's 272 on purpose for the check: only SetMax can
    // bring the two together.
    LscrollClass& b = bar(0, 16, 131);
    b.LSB = &list;
    for (int i = 0; i < 12; ++i)
        list.AddRow(QStringLiteral("row"));
    b.SetMax(true);
    EXPECT_TRUE(b.isHidden());
    // The range is the row count less 11: 12 rows give 1, 13 give 2 and 128 give 117. A range
    // above 0 doesn't by itself show the bar, since 12 rows still fit.
    EXPECT_EQ(b.Max, 1);
    EXPECT_EQ(b.height(), 272);
    list.AddRow(QStringLiteral("row 13"));
    b.SetMax(true);
    EXPECT_FALSE(b.isHidden());
    EXPECT_EQ(b.Max, 2);
    for (int i = 0; i < 115; ++i)
        list.AddRow(QStringLiteral("more"));
    b.SetMax(true);
    EXPECT_EQ(b.Max, 117);
    b.SetPosition(20, true);
    EXPECT_EQ(list.ScrollPosition(), 20);

    // Rows that take no height all fit: the bar hides, its range is empty,
    // and presses and drags on it do not fail.
    list.SetDefaultRowHeight(0);
    b.SetMax(true);
    EXPECT_TRUE(b.isHidden());
    EXPECT_EQ(b.Max, 0);
    probe::shot(b);
    probe::press(b, QPoint(8, 100));
    probe::drag(b, QPoint(8, 120));
    probe::release(b, QPoint(8, 120));
}

TEST_F(ScrollBarTest, TheVerticalBarDrawsArrowsTrackAndThumb)
{
    LscrollClass& b = bar(0, 16, 200);
    b.Value = 50;
    const QImage shot = probe::shot(b);
    EXPECT_TRUE(probe::drawnAt(shot, Top_Ver(), 0, 0));
    EXPECT_TRUE(probe::drawnAt(shot, Bottom_Ver(), 0, 184));
    // s = 1.26 in single precision, just below: the thumb 62 down the track,
    // which starts at 16.
    EXPECT_TRUE(probe::drawnAt(shot, Thumb_Ver(), 0, 16 + 62));
    EXPECT_EQ(probe::at(shot, 8, 20), TRACK);
    // The thumb is 42 high and starts at 78, so this point, 122, lies just below it and y = 20
    // lies above it. Both must show bare track.
    EXPECT_EQ(probe::at(shot, 8, 16 + 63 + 43), TRACK);
}

TEST_F(ScrollBarTest, TheHorizontalBarWritesItsHostsCaptionOnTheThumb)
{
    LscrollClass& b = bar(1, 280, 16);
    b.Value = 100;
    // The caption is asked for while drawing, so it carries the value of that moment. White serves
    // as its ink, and the count drops to 0 once the handler is removed.
    b.GetCaption = [&b] { return QString::number(b.Value) + QStringLiteral(" %"); };
    const QImage shot = probe::shot(b);
    EXPECT_TRUE(probe::drawnAt(shot, Left_Hor(), 0, 0));
    EXPECT_TRUE(probe::drawnAt(shot, right_Hor(), 264, 0));
    // The track 248 wide; the thumb at the end of its travel, 205 in (the
    // single-precision step falls just short of 206).
    EXPECT_EQ(probe::at(shot, 16, 8), TRACK_FRAME);
    EXPECT_EQ(probe::at(shot, 100, 8), TRACK);
    EXPECT_GT(probe::count(shot, QRect(16 + 205, 0, 42, 16), 0xFFFFFFFF), 0);

    b.GetCaption = nullptr;
    EXPECT_EQ(probe::count(probe::shot(b), QRect(16 + 205, 0, 42, 16), 0xFFFFFFFF), 0);
}

TEST_F(ScrollBarTest, BarsTooShortForTheirTrackDrawAndTakeInput)
{
    // Two arrows take 32 pixels. Height 20 makes them overlap, 32 leaves no track, 40 leaves 8,
    // less than the thumb, and 74 leaves exactly the thumb's 42 with no travel.
    for (const QSize size : {QSize(16, 20), QSize(16, 32), QSize(16, 74), QSize(16, 40)}) {
        LscrollClass& v = bar(0, size.width(), size.height());
        EXPECT_EQ(v.f_Scroll_Ver().height(), size.height() < 32 ? 10 : size.height() == 32 ? 0 : size.height() - 32);
        probe::shot(v);
        probe::press(v, QPoint(8, size.height() / 2));
        probe::drag(v, QPoint(8, size.height()));
        probe::release(v, QPoint(8, size.height()));
        EXPECT_GE(v.Value, 0);
        EXPECT_LE(v.Value, 100);
    }
    LscrollClass& h = bar(1, 20, 16);
    EXPECT_EQ(h.f_Scroll_Hor().width(), 1);
    probe::shot(h);
    probe::click(h, QPoint(10, 8));
    // With a maximum of 0 there is no range to spread the travel over, so the drag has to leave
    // the value at 0.
    LscrollClass& empty = bar(0, 16, 200, 0);
    probe::shot(empty);
    probe::press(empty, QPoint(8, 30));
    probe::drag(empty, QPoint(8, 90));
    EXPECT_EQ(empty.Value, 0);
}
