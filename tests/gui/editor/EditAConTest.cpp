// The program panel as host of the parameter controls: hit-testing, forwarding
// of presses, drags, releases and wheel steps, the declined press, and the
// panel's picture.

#include "support/gui/ControlFixture.h"

#include "editor/EditACon.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

namespace {

constexpr int RESONANCE = 21;   // knob at 85, 189 (stored), 65 x 64
constexpr int LFO1_SHAPE = 42;  // value box at 600, 578, 120 x 32

class PanelTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        panel.resize(1150, 660);
        panel.show();
    }

    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, pos, panel.mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&panel, &e);
    }
    void press(QPoint pos) { mouse(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton); }
    void drag(QPoint pos) { mouse(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton); }
    void hover(QPoint pos) { mouse(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton); }
    void release(QPoint pos)
    {
        mouse(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    }
    // Qt's delta: negative scrolls down.
    void wheel(int qtDelta)
    {
        QWheelEvent e(QPointF(lastHover), panel.mapToGlobal(QPointF(lastHover)), QPoint(),
                      QPoint(0, qtDelta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&panel, &e);
    }

    EditACon panel;
    QPoint lastHover;
};

} // namespace

TEST_F(PanelTest, FindsTheFirstControlStrictlyHoldingThePoint)
{
    EXPECT_EQ(panel.FindControl(95, 199), RESONANCE);
    EXPECT_EQ(panel.FindControl(85, 199), -1);  // on the left edge
    EXPECT_EQ(panel.FindControl(150, 199), -1); // on the right edge
    // Rows 4 and 13 overlap: the lower index is found.
    EXPECT_EQ(panel.FindControl(390, 58), 4);
    // Rows placed far off the panel are never hit from a point on it.
    for (int y = 0; y < panel.height(); y += 3)
        for (int x = 0; x < panel.width(); x += 3) {
            const long long hit = panel.FindControl(x, y);
            ASSERT_TRUE(hit < 101 || (hit > 104 && hit < 109)) << x << "," << y << ": " << hit;
        }
}

TEST_F(PanelTest, DragsGoToThePressedControlUntilRelease)
{
    panel.Par_SetValue(RESONANCE, 64, false, true);
    press(QPoint(115, 229));
    drag(QPoint(300, 219)); // far outside the knob: still its drag
    EXPECT_EQ(taken(RESONANCE), 74);
    drag(QPoint(300, 209));
    EXPECT_EQ(taken(RESONANCE), 84);
    release(QPoint(300, 209));
    drag(QPoint(300, 100));
    EXPECT_EQ(taken(RESONANCE), -1);
}

TEST_F(PanelTest, DeclinedPressIsNotFollowedByItsDragsOrRelease)
{
    // A latched switch takes its press without taking it over: the release
    // does not reach it, so it stays latched.
    auto& slot = Module_GenSupport::ParV[RESONANCE];
    slot->InitializeMe(RESONANCE, QStringLiteral("Latch"), 85, 205, 65, 64, 0, 1,
                       KelVirCont::KIND_LATCH, 16, 0, 3);
    press(QPoint(115, 229));
    release(QPoint(115, 229));
    EXPECT_TRUE(slot->DragOn);

    // Below its top strip a value box declines the press; in the strip it
    // takes it, and the release there asks for the pop-up.
    KelVirCont& box = control(LFO1_SHAPE);
    press(QPoint(650, 600));
    release(QPoint(650, 585));
    EXPECT_NE(box.CallType, KelVirCont::Request::PopUpAsked);
    press(QPoint(650, 585));
    release(QPoint(650, 588));
    EXPECT_EQ(box.CallType, KelVirCont::Request::PopUpAsked);

    // A press beside every control is not taken either: no drag follows it.
    KelVirCont& knob = control(20); // "Frequency" knob at 20, 189
    knob.setValue(64, false);
    knob.DragOn = true; // even a control still marked as dragged
    press(QPoint(5, 5));
    drag(QPoint(50, 100));
    EXPECT_EQ(taken(20), -1);
}

TEST_F(PanelTest, WheelGoesToTheControlUnderThePointer)
{
    panel.Par_SetValue(RESONANCE, 64, false, true);
    lastHover = QPoint(115, 229);
    hover(lastHover);
    wheel(-120); // scrolling down raises with the step +1
    EXPECT_EQ(taken(RESONANCE), 65);
    wheel(120);
    EXPECT_EQ(taken(RESONANCE), 64);

    lastHover = QPoint(5, 5);
    hover(lastHover);
    wheel(-120);
    EXPECT_EQ(taken(RESONANCE), -1);
}

TEST_F(PanelTest, PanelPictureHoldsEveryControlAtItsPlace)
{
    for (int i = 0; i <= 108; ++i)
        panel.Par_SetValue(i, 64, false, false);
    const QImage shown = panel.grab().toImage();
    ASSERT_FALSE(panel.BUFF.isNull());
    EXPECT_EQ(shown.pixel(85 + 15 + 3, 189 + 4), fixture::filmPixel(29, 3, 4));
    EXPECT_EQ(panel.BUFF.pixel(85 + 15 + 3, 189 + 4), fixture::filmPixel(29, 3, 4));

    // A value set afterwards reaches the panel's picture and the screen.
    panel.Par_SetValue(RESONANCE, 127, false, true);
    EXPECT_EQ(panel.BUFF.pixel(85 + 15, 189), fixture::filmPixel(59, 0, 0));
    EXPECT_EQ(panel.grab().toImage().pixel(85 + 15, 189), fixture::filmPixel(59, 0, 0));

    // A descriptor that the panel does not lay out is not drawn on it.
    const QImage before = panel.BUFF.copy();
    panel.Par_SetValue(115, 3, false, true);
    EXPECT_EQ(control(115).xValue, 0); // its range is 0-0
    EXPECT_EQ(panel.BUFF, before);
}

TEST_F(PanelTest, AControlIsDrawnIntoThePanelPictureOnlyWhenItsPictureChanged)
{
    for (int i = 0; i <= 108; ++i)
        panel.Par_SetValue(i, 64, false, false);
    // A mark in the knob's place, written past the picture's own bookkeeping:
    // only drawing the knob again would wipe it.
    const QPoint inKnob(85 + 15 + 3, 189 + 4);
    auto* line = reinterpret_cast<QRgb*>(const_cast<uchar*>(panel.BUFF.constScanLine(inKnob.y())));
    line[inKnob.x()] = 0xFF123456;
    panel.Par_SetValue(RESONANCE, 64, false, true);
    EXPECT_EQ(panel.BUFF.pixel(inKnob), 0xFF123456u);
    panel.Par_SetValue(RESONANCE, 127, false, true);
    EXPECT_EQ(panel.BUFF.pixel(inKnob), fixture::filmPixel(59, 3, 4));
}

TEST_F(PanelTest, AControlShownAloneStaysUnderTheLaterControlsItOverlaps)
{
    // The Desktop's sub oscillator knob reaches under the glide mode box, and
    // each LFO's rate knob under its shape box, both drawn after them.
    struct Case {
        int earlier, later;
    };
    auto place = [](int i) {
        const KelVirCont& k = control(i);
        return QRect(int(k.Left), int(k.Top), int(k.Width), int(k.Height));
    };
    for (const Case c : {Case{5, 13}, Case{41, 42}}) {
        SCOPED_TRACE(c.earlier);
        for (int i = 0; i <= 108; ++i)
            panel.Par_SetValue(i, 1, false, false);
        panel.PaintBUFF();
        ASSERT_TRUE(place(c.earlier).intersects(place(c.later)));
        // The earlier one turned alone; the later one changed, then the
        // earlier one shown again as it stands.
        panel.Par_SetValue(c.earlier, 100, false, true);
        panel.Par_SetValue(c.later, 2, false, true);
        panel.Par_SetValue(c.earlier, 100, false, true);
        const QImage shown = panel.BUFF.copy();
        panel.PaintBUFF();
        EXPECT_EQ(shown, panel.BUFF) << "as the whole panel drawn at once";
    }
}

TEST_F(PanelTest, APanelPaintedOnScreenGoesOnShowingWhatAWholeDrawingShows)
{
    // Once the screen has shown it, the panel's picture holds its pixels in
    // the screen's layout; the controls copied into it since, alone or under
    // the later controls they overlap, and the screen copied from it, show
    // the panel as it draws itself whole.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    for (int i = 0; i <= 108; ++i)
        panel.Par_SetValue(i, 1, false, true);
    QCoreApplication::processEvents();
    press(QPoint(115, 229));
    for (int y = 228; y > 190; y -= 3) {
        drag(QPoint(115, y));
        QCoreApplication::processEvents();
    }
    release(QPoint(115, 190));
    for (int i : {5, 13, 41, 42, 5, 41})
        panel.Par_SetValue(i, 90 + i, false, true);
    QCoreApplication::processEvents();
    auto rgb = [](const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); };
    const QImage drawn = rgb(panel.BUFF);
    const QImage screen = rgb(panel.screen()->grabWindow(panel.winId()).toImage()).copy(panel.rect());
    panel.PaintBUFF();
    EXPECT_EQ(drawn, rgb(panel.BUFF));
    // The panel's graphs, LEDs and labels stand over its picture.
    EXPECT_EQ(screen, rgb(panel.grab().toImage()));
}

TEST_F(PanelTest, AControlOnATranslucentGroundIsBlendedOverThePanelPicture)
{
    const QColor panelColour = Declaration_Module::PanelColor;
    Declaration_Module::PanelColor = QColor(0x2A, 0x2C, 0x30, 128);
    panel.Par_SetValue(RESONANCE, 10, false, true);
    Declaration_Module::PanelColor = panelColour;
    const KelVirCont& knob = control(RESONANCE);
    // A corner of the knob's picture holds its ground alone.
    EXPECT_EQ(qAlpha(panel.BUFF.pixel(int(knob.Left) + 1, int(knob.Top) + 1)), 255);
}

TEST_F(PanelTest, ScalingMovesTheControlsAndTheirHits)
{
    panel.ScaleMe(1.5f);
    EXPECT_EQ(control(RESONANCE).Left, 127);
    EXPECT_EQ(control(RESONANCE).Top, 283);
    EXPECT_EQ(panel.FindControl(130, 290), RESONANCE);
    EXPECT_EQ(control(110).Left, -1525); // scaled too, still off the panel

    panel.Par_SetValue(RESONANCE, 64, false, true);
    press(QPoint(150, 330));
    drag(QPoint(150, 320));
    EXPECT_EQ(taken(RESONANCE), 74);
}
