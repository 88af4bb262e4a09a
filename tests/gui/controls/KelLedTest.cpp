// The LED switch: where it stands and how it scales, its picture and caption
// in every state, a picture that follows a zoomed size, and what a click sends.

#include "RenderedControl.h"
#include "support/gui/PointerEvents.h"

#include "controls/KelLed.h"
#include "core/app/BundleItems.h"
#include "core/app/Declaration_Module.h"

using namespace rendered;

namespace {

class KelLedTest : public RenderedControl {
protected:
    // The editor's oscillator-link LED.
    void setUpLink(KelLed& led) { led.SetMe(QStringLiteral("Adj Osc 1+2"), 600, 522, 24, 100, 15, 0, 1); }
};

constexpr QRgb PANEL = 0x2A2C30;

} // namespace

TEST_F(KelLedTest, SetMePlacesItSixteenAboveAndScaleMeTruncatesTheZoomedGeometry)
{
    KelLed led;
    led.xValue = 1;
    setUpLink(led);
    EXPECT_EQ(led.geometry(), QRect(522, 8, 100, 15));
    EXPECT_EQ(led.mTop, 8);
    EXPECT_EQ(led.xValue, 0);
    EXPECT_EQ(led.BackColor, QColor(Declaration_Module::PanelColor).rgb() & 0xFFFFFF);
    led.ScaleMe(1.5f);
    EXPECT_EQ(led.geometry(), QRect(783, 12, 150, 22));
    led.ScaleMe(1.0f);
    EXPECT_EQ(led.geometry(), QRect(522, 8, 100, 15));
}

TEST_F(KelLedTest, ShowsTheLedOfItsStateAndTheCaptionToItsRight)
{
    struct Case {
        long long ledType, value;
        bool down;
        QImage (*picture)(); // none: no LED drawn
    };
    const Case cases[] = {
        {1, 0, false, IledY01}, {1, 1, false, IledY11}, {1, 1, true, IledY21}, {1, 0, true, IledY21},
        {0, 0, false, IledR01}, {0, 1, false, IledR11}, {0, 0, true, IledR21}, {1, 2, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.ledType << " value " << c.value << " down " << c.down);
        KelLed led;
        led.BackColor = PANEL;
        // A caption without descenders, so that its ink ends at the baseline.
        led.SetMe(QStringLiteral("HOLD OSC 1+2"), 600, 522, 24, 100, 15, 0, c.ledType);
        led.xValue = c.value;
        led.Down = c.down;
        const QImage image = render(led);
        // The LED's top-left 20 x 11 at (0, 3).
        int probed = 0;
        for (const QPoint at : {QPoint(10, 5), QPoint(4, 5), QPoint(16, 7)}) {
            const QRgb expected = c.picture ? QColor::fromRgba(c.picture().pixel(at)).rgb() : PANEL;
            if (c.picture && qAlpha(c.picture().pixel(at)) != 255)
                continue; // the probes are meant for the LED's opaque body
            EXPECT_EQ(rgb(image, at.x(), at.y() + 3), expected & 0xFFFFFF);
            ++probed;
        }
        EXPECT_GT(probed, 0) << "at least one probe lies on the LED's opaque body";
        // White caption from x = 30, baseline 12; nothing between LED and caption.
        const QRect caption = ink(image, QRect(20, 0, 80, 15), PANEL);
        ASSERT_FALSE(caption.isEmpty());
        EXPECT_GE(caption.left(), 30);
        EXPECT_LE(caption.left(), 32);
        EXPECT_LE(caption.bottom(), 12);
        EXPECT_EQ(strongest(image, caption, PANEL), 0xFFFFFFu);
        EXPECT_EQ(rgb(image, 99, 14), PANEL) << "the background fills the whole control";
    }
}

TEST_F(KelLedTest, ZoomedItRemakesItsPictureAtTheNewSizeSoNothingIsCut)
{
    KelLed led;
    led.BackColor = PANEL;
    setUpLink(led);
    led.Caption = QStringLiteral("HOLD OSC 1+2");
    led.xValue = 1;
    render(led); // painted once at the first size
    led.ScaleMe(1.5f);
    const QImage image = render(led);
    ASSERT_EQ(image.size(), QSize(150, 22));
    EXPECT_EQ(led.BUFF.size(), QSize(150, 22));
    EXPECT_EQ(rgb(image, 149, 21), PANEL) << "the corner beyond the first size is drawn";
    // The LED fills (0, 4.5) to (30, 21); its middle is the lit picture's middle.
    const QRgb middle = IledY11().pixel(10, 5);
    EXPECT_TRUE(near(rgb(image, 15, 12), middle));
    EXPECT_EQ(rgb(image, 15, 2), PANEL);
    // The caption at size 16.5 from x = 45, baseline 18, reaching past the first width.
    const QRect caption = ink(image, QRect(31, 0, 119, 22), PANEL);
    EXPECT_GE(caption.left(), 45);
    EXPECT_LE(caption.left(), 47);
    EXPECT_LE(caption.bottom(), 18);
    EXPECT_GT(caption.right(), 100);
}

TEST_F(KelLedTest, CentredLayoutPutsTheLedAtTheTopMiddleAndOtherLayoutsOnlyTheBackground)
{
    KelLed led;
    led.BackColor = PANEL;
    led.SetMe(QStringLiteral("Hold"), 7, 0, 16, 60, 34, 1, 1);
    led.xValue = 1;
    QImage image = render(led);
    // LED at x = (60 - 20) / 2 = 20, y = 3.
    EXPECT_EQ(rgb(image, 30, 8), IledY11().pixel(10, 5) & 0xFFFFFF);
    EXPECT_EQ(rgb(image, 15, 8), PANEL);
    // Caption centred by 5.6 pixels a byte: x = (60 - 22.4) / 2, baseline 28.
    const QRect caption = ink(image, QRect(0, 15, 60, 19), PANEL);
    EXPECT_GE(caption.left(), 18);
    EXPECT_LE(caption.left(), 21);
    EXPECT_LE(caption.bottom(), 28);
    led.CntType = 2;
    EXPECT_EQ(count(render(led), led.rect(), PANEL), 60 * 34);
}

TEST_F(KelLedTest, ReleaseInsideTogglesAndSendsTheNewValueWithItsCommand)
{
    struct Case {
        QPoint release;
        bool inside;
    };
    const Case cases[] = {
        {{50, 7}, true}, {{99, 14}, true}, {{1, 1}, true},  {{0, 7}, false},
        {{50, 0}, false}, {{100, 7}, false}, {{50, 15}, false}, {{300, 90}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.release.x() << "," << c.release.y());
        KelLed led;
        setUpLink(led);
        ModuleNew::SYNCosc = false;
        pointer::press(led, QPoint(50, 7));
        EXPECT_TRUE(led.Down);
        EXPECT_EQ(rgb(render(led), 10, 8), IledY21().pixel(10, 5) & 0xFFFFFF) << "pressed picture while held";
        pointer::release(led, c.release);
        EXPECT_FALSE(led.Down);
        EXPECT_EQ(led.xValue, c.inside ? 1 : 0);
        EXPECT_EQ(ModuleNew::SYNCosc, c.inside);
        EXPECT_EQ(rgb(render(led), 10, 8), (c.inside ? IledY11() : IledY01()).pixel(10, 5) & 0xFFFFFF);
    }
}

TEST_F(KelLedTest, ASecondClickSwitchesOffAndAnyValueButZeroCountsAsOn)
{
    KelLed led;
    setUpLink(led);
    ModuleNew::SYNCosc = false;
    pointer::click(led, QPoint(50, 7));
    EXPECT_TRUE(ModuleNew::SYNCosc);
    pointer::click(led, QPoint(50, 7));
    EXPECT_FALSE(ModuleNew::SYNCosc);
    EXPECT_EQ(led.xValue, 0);
    // A host wrote 2: no LED is drawn, and the next click sends 0.
    ModuleNew::SYNCosc = true;
    led.xValue = 2;
    pointer::click(led, QPoint(50, 7));
    EXPECT_EQ(led.xValue, 0);
    EXPECT_FALSE(ModuleNew::SYNCosc);
    // The envelope link's LED sends 601.
    KelLed env;
    env.SetMe(QStringLiteral("Adj  All Env"), 601, 240, 378, 100, 15, 0, 1);
    EXPECT_EQ(env.pos(), QPoint(240, 362));
    pointer::click(env, QPoint(50, 7));
    EXPECT_TRUE(ModuleNew::SYNCenv);
}
