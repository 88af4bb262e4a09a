// The envelope graph editor: its point model and pixel positions, the two
// painters at their designed places, the picture on screen at zoom 1 and 1.5,
// and dragging handles of the editor's own graphs, which sends through the
// outgoing change.

#include "RenderedControl.h"
#include "support/gui/ControlFixture.h"
#include "support/gui/PointerEvents.h"

#include "controls/EnvClass.h"
#include "core/app/BundleItems.h"
#include "editor/FlashEA.h"

#include <QPainter>
#include <array>

using namespace rendered;

namespace {

// Checks EnvClass from its numbers out to the packets it causes. Four stage values, attack, decay,
// sustain and release, become five points in XX and YY; the painters draw those into the picture
// SLF, which the control shows at an offset of 10, scaled by the zoom. The first tests use graphs
// of their own and compare points or pixels. The drag tests use the editor's graph: a press picks
// a point, moves change its stages, and changed values reach the sound bytes and go out as NRPN
// packets.
class EnvClassTest : public RenderedControl {};

using Points = std::array<std::pair<long long, long long>, 5>;

Points points(const EnvClass& g)
{
    Points p;
    for (int i = 0; i < 5; ++i)
        p[i] = {g.XX[i], g.YY[i]};
    return p;
}

constexpr QRgb FILL = 0x5F4405;
constexpr QRgb CURVE = 0xC9910E;
constexpr QRgb VALUE_TEXT = 0xF4CFA6;

} // namespace

TEST_F(EnvClassTest, PointsLieWhereTheTruncatedSinglePrecisionScalePutsThem)
{
    struct Case {
        long long attack, decay, sustain, release;
        Points expected;
    };
    // Times become widths by Scale, truncated, and the sustain stretch is a fixed 32: attack 10
    // gives 4, decay 20 gives 8, release 30 gives 12, so x runs 0, 4, 12, 44, 56. The sustain
    // height is 55 minus the scaled value, truncated afterwards: 100 gives 55 - 40.94 = 14.06, so
    // 14. At 127 the product with the single precision Scale lies just above 52, so the height
    // truncates to 2, not 3.
    const Case cases[] = {
        {0, 0, 0, 0, {{{0, 55}, {0, 2}, {0, 55}, {32, 55}, {32, 55}}}},
        {127, 127, 127, 127, {{{0, 55}, {52, 2}, {104, 2}, {136, 2}, {188, 55}}}},
        {1, 1, 64, 1, {{{0, 55}, {0, 2}, {0, 28}, {32, 28}, {32, 55}}}},
        {10, 20, 100, 30, {{{0, 55}, {4, 2}, {12, 14}, {44, 14}, {56, 55}}}},
    };
    for (const Case& c : cases) {
        EnvClass g;
        g.SetValueS(c.attack, c.decay, c.sustain, c.release);
        EXPECT_EQ(points(g), c.expected) << c.attack << " " << c.decay << " " << c.sustain << " " << c.release;
    }
    EnvClass g;
    EXPECT_FLOAT_EQ(g.Scale, 0.40944883f);
    g.SetValueS(5, 6, 70, 8);
    const Points before = points(g);
    g.SetValueY(2, 128); // out of range: ignored
    g.SetValueX(0, 50);  // point 0 never moves
    g.SetValue(5, 99);   // no such stage
    EXPECT_EQ(points(g), before);
    EXPECT_EQ(g.sustain(), 70);
    // 127 is still in range; the 128 above was dropped whole, not clamped to this.
    g.SetValueY(2, 127);
    EXPECT_EQ(g.ValueY[3], 127) << "the sustain stretch follows";
}

TEST_F(EnvClassTest, PaintsCurveFillAndHandlesOverTheBackgroundPicture)
{
    const QImage background = EnvBkNew();
    ASSERT_FALSE(background.isNull());
    EnvClass g;
    g.SetValueS(127, 127, 64, 127); // (0,55) (52,2) (104,28) (136,28) (188,55)
    const QImage& p = g.SLF;
    // This lies under the decay point at y 28 and above the base line at 55. At x 160 the release
    // slope has fallen to about y 40, so y 50 is in the fill as well.
    EXPECT_EQ(rgb(p, 104, 45), FILL);
    EXPECT_EQ(rgb(p, 160, 50), FILL);
    EXPECT_EQ(rgb(p, 120, 28), CURVE) << "the sustain stretch";
    EXPECT_EQ(rgb(p, 52, 2), CURVE) << "the attack handle";
    EXPECT_EQ(rgb(p, 104, 28), CURVE) << "the decay handle";
    EXPECT_EQ(rgb(p, 188, 55), CURVE) << "the release handle";
    for (const QPoint at : {QPoint(120, 15), QPoint(10, 10), QPoint(195, 40), QPoint(60, 56)})
        EXPECT_EQ(rgb(p, at.x(), at.y()), background.pixel(at) & 0xFFFFFF) << at.x() << "," << at.y();
}

TEST_F(EnvClassTest, ShowsTheHeldHandlesValuesBesideIt)
{
    struct Case {
        long long point;
        int left, baseline; // where the text starts, and its baseline
    };
    // Each width is truncated before it is added: attack 100 gives 40, decay 60 gives 24, then 32
    // and 12 make 108. Truncating attack and decay as one sum, 65.5, would end at 109.
    const Case cases[] = {
        {1, 40 + 5, 15}, // attack 100 at (40, 2): the baseline is 15, not 2
        {4, 108 + 5, 55}, // release 30 at (108, 55)
    };
    for (const Case& c : cases) {
        EnvClass g;
        g.SetValueS(100, 60, 90, 30);
        const QImage free = g.SLF.copy();
        g.Down = true;
        g.DownIndex = c.point;
        g.PaintMeP();
        const QRect text = difference(free, g.SLF);
        ASSERT_FALSE(text.isEmpty()) << c.point;
        EXPECT_GE(text.left(), c.left);
        EXPECT_LE(text.left(), c.left + 1);
        EXPECT_LE(text.bottom(), c.baseline);
        EXPECT_GE(text.top(), c.baseline - 9);
        EXPECT_TRUE(near(strongest(g.SLF, text, 0x141A20), VALUE_TEXT, 60));
        g.Down = false;
        g.PaintMeP();
        // The repaint has to start from the background again, or traces of the text would stay.
        EXPECT_EQ(g.SLF, free);
    }
}

TEST_F(EnvClassTest, AGraphThatAlreadyShowsItsValuesIsNotPaintedAgain)
{
    EnvClass g;
    g.SetValueS(100, 60, 90, 30);
    ASSERT_TRUE(g.PictureCurrent());
    // QImage takes a new cache key when its pixels are altered, so an unchanged key shows that
    // nothing was drawn, not merely that the same picture was drawn again.
    const qint64 painted = g.SLF.cacheKey();
    g.PaintMeP();
    g.SetValue(0, 100);
    EXPECT_EQ(g.SLF.cacheKey(), painted) << "the same values: nothing drawn";
    // SetValueX leaves the picture stale until the next paint, unlike SetValueS, after which SLF
    // can be read at once.
    g.SetValueX(1, 20);
    EXPECT_FALSE(g.PictureCurrent());
    g.PaintMeP();
    EnvClass fresh;
    fresh.SetValueS(20, 60, 90, 30);
    EXPECT_EQ(g.SLF, fresh.SLF);
    // A picture changed by other hands is painted again.
    QPainter(&g.SLF).fillRect(QRect(0, 0, 5, 5), Qt::red);
    // The values are the same as at the last paint, so PictureCurrent has to notice the altered
    // picture too.
    EXPECT_FALSE(g.PictureCurrent());
    g.PaintMeP();
    EXPECT_EQ(g.SLF, fresh.SLF);
}

TEST_F(EnvClassTest, OnScreenOnlyThePictureIsDrawnAtTheZoomedPlace)
{
    for (float zoom : {1.0f, 1.5f}) {
        EnvClass g;
        g.SetValueS(127, 127, 64, 127);
        g.ScaleMe(zoom);
        g.setBounds(0, 0, static_cast<long long>(218 * zoom), static_cast<long long>(80 * zoom));
        const QImage image = render(g);
        // At zoom 1.5 the picture starts at 15 and measures 300 by 87, inside a control of 327 by
        // 120.
        const int at = int(10 * zoom);
        const int size = int(200 * zoom), high = int(58 * zoom);
        SCOPED_TRACE(zoom);
        // Three pixels just outside the top left corner, the right edge and the bottom edge must
        // still be the host's; the two after them are the picture's own outermost corners.
        EXPECT_EQ(rgb(image, at - 1, at - 1), HOST & 0xFFFFFF);
        EXPECT_EQ(rgb(image, at + size, at + 5), HOST & 0xFFFFFF);
        EXPECT_EQ(rgb(image, at + 5, at + high), HOST & 0xFFFFFF);
        EXPECT_NE(rgb(image, at, at), HOST & 0xFFFFFF);
        EXPECT_NE(rgb(image, at + size - 1, at + high - 1), HOST & 0xFFFFFF);
        // Deep under the curve, the fill.
        EXPECT_TRUE(near(rgb(image, at + int(104 * zoom), at + int(45 * zoom)), FILL));
    }
}

TEST_F(EnvClassTest, WithoutBackgroundItPaintsGroundGridAndFrame)
{
    EnvClass g;
    g.setBounds(0, 0, 218, 80);
    g.Initialize(10, 10, 200, 58, 3, false, true);
    g.SetValueS(0, 0, 0, 0);
    g.PaintMe();
    const QImage& p = g.SLF;
    // Rows start at 3 and columns at 0, both 13 apart, so the last ones tested are 3 + 3 * 13 = 42
    // and 15 * 13 = 195.
    for (int y : {3, 16, 29, 42})
        EXPECT_EQ(rgb(p, 150, y), 0x6B6B6Bu) << "grid line at " << y;
    for (int x : {13, 26, 39, 195})
        EXPECT_EQ(rgb(p, x, 20), 0x6B6B6Bu) << "grid column at " << x;
    EXPECT_EQ(rgb(p, 150, 10), 0x295454u);
    EXPECT_EQ(rgb(p, 150, 1), 0x000000u);
    EXPECT_EQ(rgb(p, 1, 20), 0x000000u);
    EXPECT_EQ(rgb(p, 150, 57), 0xF5F5F5u);
    EXPECT_EQ(rgb(p, 199, 20), 0xF5F5F5u);
    EXPECT_EQ(rgb(p, 80, 50), 0x295454u) << "no fill under the envelope";
    // Asked to paint over a background it does not have, it paints its own.
    g.SLF.fill(Qt::red);
    g.PaintMeP();
    EXPECT_EQ(rgb(p, 150, 10), 0x295454u);
    // Too low for a grid spacing, and no grid at all: both paint and return.
    for (bool grid : {true, false}) {
        EnvClass tiny;
        tiny.Initialize(0, 0, 40, 6, 3, false, grid);
        tiny.HasMidGrid = true;
        tiny.PaintMe();
        EXPECT_EQ(rgb(tiny.SLF, 20, 3), grid ? 0x6B6B6Bu : 0x008A23u);
    }
}

namespace {

// The editor's filter-envelope graph on the Desktop: attack 28, decay 29,
// sustain 30, release 31, sent as NRPN 23 to 26.
class EnvDragTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        hold(20, 30, 64, 40);
    }

    EnvClass& graph() { return *EditX::instance().EA->Env0; }

    // Puts the stages into sound bytes 28 to 31 and into the first graph of both envelope panels,
    // so that bytes and graphs agree before a drag.
    void hold(long long a, long long d, long long s, long long r)
    {
        const long long values[] = {a, d, s, r};
        for (int i = 0; i < 4; ++i)
            setByte(28 + i, int(values[i]));
        for (EditACon* panel : {EditX::instance().EA, FlashEA::instance().EA})
            panel->ShowEnvelope(0, a, d, s, r);
        // Reads and drops what was recorded so far, so the next check sees only what the test's
        // own drag sent.
        sentSinceLastCheck();
    }

    // Where point i's handle is in the control, at the zoom.
    QPoint handle(int i, double zoom = 1.0)
    {
        // Points are picture coordinates, so the offset is added before the zoom: attack 20 puts
        // point 1 at (8, 2) and its handle at (18, 12), or (27, 18) at zoom 1.5.
        return QPoint(int(double(graph().XX[i] + 10) * zoom), int(double(graph().YY[i] + 10) * zoom));
    }

    std::array<long long, 4> stages() { return {graph().attack(), graph().decay(), graph().sustain(), graph().release()}; }
};

} // namespace

// The pointer moves one pixel for a value that the graph draws as about 0.41 pixels, so the handle
// falls behind the pointer.
TEST_F(EnvDragTest, EachHandleDragsItsStagesOnePixelAValueAndSendsThem)
{
    struct Move {
        int dx, dy;
    };
    struct Case {
        int point;
        std::vector<Move> moves; // from the press
        std::array<long long, 4> stages;
        std::vector<std::pair<int, long long>> sent; // (index, value) in order
    };
    // Moves count from the press, not from each other: 5 right makes decay 35, and it is still 35
    // at the second move, where 10 up makes sustain 74. A value is sent only when it changes, so
    // 127 goes out once though three moves pass it. Points 1 and 4 ignore vertical moves; a
    // slanted move of point 2 sends decay before sustain.
    const Case cases[] = {
        {1, {{10, 0}}, {30, 30, 64, 40}, {{28, 30}}},
        {1, {{0, -20}, {0, 15}}, {20, 30, 64, 40}, {}},
        {2, {{5, 0}, {5, -10}}, {20, 35, 74, 40}, {{29, 35}, {30, 74}}},
        {2, {{-3, 4}}, {20, 27, 60, 40}, {{29, 27}, {30, 60}}},
        {4, {{-15, 0}, {-15, 30}}, {20, 30, 64, 25}, {{31, 25}}},
        {1, {{200, 0}, {250, 0}, {300, 0}}, {127, 30, 64, 40}, {{28, 127}}},
        // The first event of a drag whose x differs from the last drag's
        // handled x ends at its unchanged time.
        {2, {{0, -90}, {0, -100}}, {20, 30, 127, 40}, {{30, 127}}},
    };
    // The cases drag one and the same graph, and the x it handled last survives hold(); the last
    // case counts on the drag before it having ended at another x.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point << " first move " << c.moves[0].dx << "," << c.moves[0].dy);
        hold(20, 30, 64, 40);
        const QPoint start = handle(c.point);
        pointer::press(graph(), start);
        ASSERT_TRUE(graph().Down);
        for (const Move& m : c.moves)
            pointer::drag(graph(), start + QPoint(m.dx, m.dy));
        pointer::release(graph(), start + QPoint(c.moves.back().dx, c.moves.back().dy));
        EXPECT_FALSE(graph().Down);
        EXPECT_EQ(stages(), c.stages);
        QList<QByteArray> expected;
        for (const auto& [index, value] : c.sent) {
            expected << fixture::nrpnPackets(control(index).NRPN, value);
            EXPECT_EQ(byteAt(index), value);
        }
        EXPECT_EQ(sentSinceLastCheck(), expected);
    }
}

TEST_F(EnvDragTest, AnUnchangedTimeEndsTheEventBeforeItsVerticalMove)
{
    hold(20, 0, 64, 40);
    const QPoint start = handle(2);
    pointer::press(graph(), start);
    pointer::drag(graph(), start + QPoint(-5, -5)); // decay held at 0: the rise is lost
    EXPECT_EQ(stages(), (std::array<long long, 4>{20, 0, 64, 40}));
    // This x was already handled, so the event goes on to its vertical part: 8 up from the press
    // makes 64 + 8 = 72, not 3 up from the last move.
    pointer::drag(graph(), start + QPoint(-5, -8)); // only vertical: taken from the press
    EXPECT_EQ(stages(), (std::array<long long, 4>{20, 0, 72, 40}));
    pointer::release(graph(), start);
    // NRPN 23 to 26 are the four stages in order, so 25 is sustain.
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpnPackets(25, 72));
}

TEST_F(EnvDragTest, APressHitsAHandleOnlyStrictlyWithinSixPixelsAtTheZoom)
{
    for (double zoom : {1.0, 1.5}) {
        SCOPED_TRACE(zoom);
        graph().ScaleMe(float(zoom));
        const QPoint centre = handle(1, zoom);
        // The reach is 6 at zoom 1 and 9 at 1.5; a press exactly that far off misses, one pixel
        // nearer hits.
        const int reach = int(6 * zoom);
        for (const QPoint miss : {centre + QPoint(reach, 0), centre - QPoint(0, reach)}) {
            pointer::press(graph(), miss);
            EXPECT_FALSE(graph().Down);
            pointer::release(graph(), miss);
        }
        pointer::press(graph(), centre + QPoint(reach - 1, 0));
        EXPECT_TRUE(graph().Down);
        EXPECT_EQ(graph().DownIndex, 1);
        pointer::release(graph(), centre);
        // The graph keeps its zoom, and the presses after the loop use handle() at zoom 1.
        graph().ScaleMe(1.0f);
    }
    // Attack and decay 0 with full sustain put points 1 and 2 together: 1 wins.
    hold(0, 0, 127, 40);
    pointer::press(graph(), handle(2));
    EXPECT_EQ(graph().DownIndex, 1);
    pointer::release(graph(), handle(2));
}

TEST_F(EnvDragTest, PressAndReleaseWithoutMovingSendsNothingAndLeavesNoValueText)
{
    const QImage before = graph().SLF.copy();
    pointer::press(graph(), handle(2));
    pointer::release(graph(), handle(2));
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
    EXPECT_EQ(graph().SLF, before);
}

TEST_F(EnvDragTest, WhileHeldTheValueTextFollowsTheDragAndGoesAtTheRelease)
{
    const QPoint start = handle(4);
    pointer::press(graph(), start);
    pointer::drag(graph(), start + QPoint(7, 0));
    // Taken before the release, which paints the text away.
    const QImage held = graph().SLF.copy();
    pointer::release(graph(), start + QPoint(7, 0));
    EXPECT_EQ(graph().release(), 47);
    const QRect text = difference(held, graph().SLF);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_GE(text.left(), graph().XX[4] + 5);
    EXPECT_LE(text.bottom(), graph().YY[4]);
}

TEST_F(EnvDragTest, WithTheEnvelopeLinkOnADragMovesTheStageInAllThreeGraphs)
{
    ModuleNew::SYNCenv = true;
    // The attacks of the other two graphs start at the same 20, so 12 to the right makes 32 in all
    // three, whether the link hands on the value or the shift.
    setByte(36, 20);
    setByte(65, 20);
    const QPoint start = handle(1);
    pointer::press(graph(), start);
    pointer::drag(graph(), start + QPoint(12, 0));
    pointer::release(graph(), start + QPoint(12, 0));
    EditACon& panel = *EditX::instance().EA;
    for (EnvClass* g : {panel.Env0, panel.Env1, panel.Env2})
        EXPECT_EQ(g->attack(), 32);
    EXPECT_EQ(byteAt(28), 32);
    EXPECT_EQ(byteAt(36), 32);
    EXPECT_EQ(byteAt(65), 32);
}
