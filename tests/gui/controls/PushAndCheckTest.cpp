// LED check boxes, the arrow button and the picture push button: where they
// draw their pictures and texts, and the events a press and a release raise.

#include "Probe.h"

#include "controls/ArrowButton.h"
#include "controls/ButtonClass.h"
#include "controls/LedCheckClass.h"
#include "controls/LedCheckClassLb.h"
#include "core/app/BundleItems.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Draws the application in dark mode while it lives.
struct DarkMode {
    // The application palette is shared by the whole process, so it is saved before the change and
    // put back by the destructor, even when a test returns early. Without that, later tests would
    // be drawn in dark mode.
    DarkMode() : saved(QGuiApplication::palette())
    {
        QPalette dark = saved;
        // Window is the only role that differs from the saved palette, so a control that changes
        // its drawing under this object does so because of the window colour alone.
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        QGuiApplication::setPalette(dark);
    }
    ~DarkMode() { QGuiApplication::setPalette(saved); }
    QPalette saved;
};

} // namespace

TEST(LedCheckClass, EachPressTogglesOnceAndTellsTheHost)
{
    // The host is declared before its child, so the child is destroyed first and detaches itself.
    // The other way round, the host would try to delete an object that lives on the stack.
    QWidget host;
    LedCheckClass led(&host);
    led.resize(136, 13);
    QSignalSpy clicked(&led, &LedCheckClass::Clicked);
    EXPECT_TRUE(probe::drawnAt(probe::shot(led), LED_Ch0(), 0, 0));
    EXPECT_TRUE(probe::untouched(probe::shot(led), 60, 6)) << "nothing beside the LED";

    probe::press(led, QPoint(5, 5));
    EXPECT_TRUE(led.Value) << "at the press";
    EXPECT_EQ(clicked.size(), 1);
    // The release lands far outside the 136 x 13 control and the value stays as the press left it,
    // so the toggle can't be cancelled by moving away.
    probe::release(led, QPoint(500, 500));
    EXPECT_TRUE(led.Value);
    EXPECT_TRUE(probe::drawnAt(probe::shot(led), LED_Ch1(), 0, 0));
    // x = 100 lies in the part where nothing is drawn. The whole width takes presses, not just the
    // LED picture.
    probe::click(led, QPoint(100, 5));
    EXPECT_FALSE(led.Value);
    EXPECT_EQ(clicked.size(), 2);

    // The value is already false here, so the unchanged count shows that setting the same value
    // again raises no Clicked.
    led.SetValue(false);
    led.GroupType = 100;
    EXPECT_EQ(clicked.size(), 2);
    EXPECT_TRUE(probe::drawnAt(probe::shot(led), LED_Ch0(), 0, 0));
}

TEST(LedCheckClassLb, CentresItsLedOnTheHeightAndWritesTheCaptionBesideIt)
{
    QWidget host;
    struct Case {
        int height;
        long long size;
        int top;
    };
    // The expected tops fit a picture 12 pixels high: (18 - 12) / 2 = 3, (14 - 12) / 2 = 1 and (10
    // - 12) / 2 = -1, which cuts off the top row. Heights 13 and 11 give plus and minus a half,
    // and both end at 0.
    for (const Case c : {Case{18, 10, 3}, Case{14, 10, 1}, Case{13, 11, 0}, Case{11, 11, 0}, Case{10, 11, -1}}) {
        LedCheckClassLb led(&host);
        led.resize(130, c.height);
        led.Caption = QStringLiteral("Auto Audition");
        led.tSize = c.size;
        led.Value = true;
        const QImage shot = probe::shot(led);
        EXPECT_TRUE(probe::drawnAt(shot, LED_Ch1(), 0, c.top)) << c.height;
        EXPECT_GT(probe::count(shot, QRect(24, 0, 106, c.height), 0xFFFFFFFF, probe::SMALL_TEXT), 0) << c.height;
        // The ground of its own, outside dark mode.
        EXPECT_EQ(probe::at(shot, 129, 0), 0xFF282828u) << c.height;
    }

    // Whether the caption is empty decides the placement, not whether it shows any ink: a single
    // space still centres the LED at 3, while a cleared caption puts it at the top.
    LedCheckClassLb blank(&host);
    blank.resize(130, 18);
    blank.Caption = QStringLiteral(" ");
    EXPECT_TRUE(probe::drawnAt(probe::shot(blank), LED_Ch0(), 0, 3)) << "a blank is a caption";
    blank.Caption.clear();
    EXPECT_TRUE(probe::drawnAt(probe::shot(blank), LED_Ch0(), 0, 0));
}

TEST(LedCheckClassLb, PaintsItsOwnGroundOnlyOutsideDarkMode)
{
    QWidget host;
    LedCheckClassLb pad(&host);
    pad.resize(16, 12);
    EXPECT_EQ(probe::at(probe::shot(pad), 15, 11) | 0xFF000000u,
              LED_Ch0().pixel(15, 11) | 0xFF000000u);
    // At 16 x 12 the last pixel still belongs to the LED. Widening to 30 leaves columns to its
    // right where the ground can be seen.
    pad.resize(30, 12);
    EXPECT_EQ(probe::at(probe::shot(pad), 25, 6), 0xFF282828u);
    // The control already exists when the palette changes, so a live control has to follow the
    // switch. The guard is destroyed before the control and the host.
    DarkMode dark;
    EXPECT_TRUE(probe::untouched(probe::shot(pad), 25, 6));
    EXPECT_TRUE(probe::drawnAt(probe::shot(pad), LED_Ch0(), 0, 0));
}

TEST(LedCheckClassLb, TellsTheHostWhenItOpensAndEachPress)
{
    QWidget host;
    LedCheckClassLb led(&host);
    QSignalSpy opened(&led, &LedCheckClassLb::OpenMe);
    QSignalSpy clicked(&led, &LedCheckClassLb::Clicked);
    // Connected before the first shot, because OpenMe comes only once and the second shot doesn't
    // repeat it. The handler fills in the caption and text size through the pointer the signal
    // carries.
    QObject::connect(&led, &LedCheckClassLb::OpenMe, [](LedCheckClassLb* l) {
        l->Caption = QStringLiteral("Use Loaded Data");
        l->tSize = 10;
    });
    led.resize(130, 14);
    probe::shot(led);
    probe::shot(led);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(led.Caption, QStringLiteral("Use Loaded Data"));
    probe::press(led, QPoint(3, 3));
    EXPECT_TRUE(led.Value);
    EXPECT_EQ(clicked.size(), 1);
}

// Value-free button: a press sets Arbdowm and lightens face and frame, and only the place of the
// release decides whether Action is raised.
TEST(ArrowButton, LightensWhileHeldAndActsOnAReleaseStrictlyInside)
{
    QWidget host;
    ArrowButton b(&host);
    b.resize(34, 140);
    b.Facing = 1;
    QSignalSpy action(&b, &ArrowButton::Action);

    QImage shot = probe::shot(b);
    EXPECT_EQ(probe::at(shot, 10, 5), 0xFF383838u);
    EXPECT_EQ(probe::at(shot, 0, 70), 0xFF6A6A6Au);
    EXPECT_EQ(probe::at(shot, 33, 139), 0xFF6A6A6Au);
    // At (3, 54.5): the half pixel goes to one side or the other.
    EXPECT_TRUE(probe::drawnAt(shot, Arrowright(), 3, 54) || probe::drawnAt(shot, Arrowright(), 3, 55));

    probe::press(b, QPoint(10, 10));
    shot = probe::shot(b);
    EXPECT_EQ(probe::at(shot, 10, 5), 0xFF494949u);
    EXPECT_EQ(probe::at(shot, 0, 70), 0xFF888888u);
    // Leaving the button with the mouse held doesn't release it. The release outside does, and it
    // brings back the darker face without an Action.
    probe::drag(b, QPoint(300, 300));
    EXPECT_TRUE(b.Arbdowm);
    probe::release(b, QPoint(300, 300));
    EXPECT_FALSE(b.Arbdowm);
    EXPECT_EQ(action.size(), 0);
    EXPECT_EQ(probe::at(probe::shot(b), 10, 5), 0xFF383838u);

    // Column 0 and row 0 count as outside, while the last pixel, (33, 139), counts as inside: the
    // test is 0 < x < 34 and 0 < y < 140 as far as these points show.
    for (const QPoint edge : {QPoint(0, 50), QPoint(10, 0)}) {
        probe::click(b, edge);
        EXPECT_EQ(action.size(), 0) << edge.x() << "," << edge.y();
    }
    probe::click(b, QPoint(33, 139));
    EXPECT_EQ(action.size(), 1);

    b.Facing = 0;
    EXPECT_TRUE(probe::drawnAt(probe::shot(b), Arrowleft(), 3, 54)
                || probe::drawnAt(probe::shot(b), Arrowleft(), 3, 55));
    b.Facing = 2;
    shot = probe::shot(b);
    EXPECT_TRUE(probe::filled(shot, QRect(1, 1, 32, 138), 0xFF383838u)) << "a framed face, no arrow";

    // As wide as the arrow itself, so it starts at x = 0. The expected tops fit a picture 31 high:
    // (84 - 31) / 2 = 26.5, which may go to 26 or 27.
    ArrowButton narrow(&host);
    narrow.resize(28, 84);
    narrow.Facing = 1;
    const QImage n = probe::shot(narrow);
    EXPECT_TRUE(probe::drawnAt(n, Arrowright(), 0, 26) || probe::drawnAt(n, Arrowright(), 0, 27));
}

TEST(ButtonClass, ShowsThePressedFaceWhileHeldOrLatchedAndClicksOnAReleaseOverIt)
{
    QWidget host;
    ButtonClass b(&host);
    // The position away from the host's corner matters: presses and releases are given in the
    // button's own coordinates and must not be shifted by 239 and 324.
    b.setGeometry(239, 324, 60, 18);
    b.setCaption(QStringLiteral("OK"));
    QSignalSpy click(&b, &ButtonClass::Click);

    QImage shot = probe::shot(b);
    EXPECT_EQ(probe::at(shot, 3, 9), bbbut().pixel(3, 9) | 0xFF000000u);
    EXPECT_GT(probe::count(shot, QRect(24, 2, 16, 14), ButtonClass::CAPTION_UP, probe::SMALL_TEXT), 0);
    EXPECT_EQ(probe::count(shot, QRect(0, 0, 23, 18), ButtonClass::CAPTION_UP, probe::SMALL_TEXT), 0) << "the text starts at 24";

    probe::press(b, QPoint(30, 9));
    shot = probe::shot(b);
    EXPECT_EQ(probe::at(shot, 3, 9), bbbutdn().pixel(3, 9) | 0xFF000000u);
    EXPECT_GT(probe::count(shot, QRect(24, 1, 16, 14), ButtonClass::CAPTION_DOWN, probe::SMALL_TEXT), 0);
    // x = 70 is beyond the width of 60, so the button comes up without a Click.
    probe::release(b, QPoint(70, 9));
    EXPECT_EQ(click.size(), 0);
    EXPECT_EQ(probe::at(probe::shot(b), 3, 9), bbbut().pixel(3, 9) | 0xFF000000u);

    // The last pixel is (59, 17), so (60, 18) is one past it on both axes and still clicks.
    // ArrowButton is stricter at its left and top edges.
    probe::click(b, QPoint(60, 18));
    EXPECT_EQ(click.size(), 1) << "the right and bottom edges count as inside";

    // A latched button keeps the pressed face after the release, and the click neither clears the
    // latch nor is swallowed by it.
    b.SetValue(true);
    EXPECT_EQ(probe::at(probe::shot(b), 3, 9), bbbutdn().pixel(3, 9) | 0xFF000000u);
    probe::click(b, QPoint(30, 9));
    EXPECT_EQ(click.size(), 2);
    EXPECT_EQ(probe::at(probe::shot(b), 3, 9), bbbutdn().pixel(3, 9) | 0xFF000000u) << "still latched";

    // Colour, size and weight settings of the design change nothing.
    b.SetValue(false);
    // Whole pictures are compared, so a change in even one pixel of the face or caption would
    // show.
    const QImage before = probe::shot(b);
    b.TextColor = Qt::red;
    b.Bold = true;
    b.FontSize = 20;
    EXPECT_EQ(probe::shot(b), before);

    b.setCaption(QString());
    EXPECT_TRUE(probe::drawnAt(probe::shot(b), bbbut(), 0, 0)) << "an empty caption: the face alone";
}
