// The drawn push button: its flat and picture looks in every state at the
// designed places, and what a press and release hand on.

#include "RenderedControl.h"
#include "support/gui/PointerEvents.h"

#include "controls/DrawnText.h"
#include "controls/KelBut.h"
#include "core/app/BundleItems.h"
#include "platform/Brightness.h"

#include <QSignalSpy>
#include <cmath>

using namespace rendered;

namespace {

// Renders KelBut on a host and reads pixels back at chosen places, then presses and releases it to
// see what it hands on. The flat look draws a face and frame in colours given to the button;
// styles 1, 2, 111 and 112 join two pictures instead, and style 5 paints nothing. Down changes the
// flat and picture looks, Value only the flat one. A release, judged by its place and by
// CommandFlag, sends a command, raises Changed or does nothing.
class KelButTest : public RenderedControl {};

// A flat button of the sequencer panel, 80 x 20, caption at size 10.
void setUpFlat(KelBut& b)
{
    // Opening clears Value, so it comes first; a first show afterwards does not open the button
    // again and undo the setup.
    b.Event_Open();
    // The colours are, in order, the released face, the pressed face, the caption, the top and
    // left edge, and the bottom and right edge; the two edges trade places while pressed.
    b.SetMe(QStringLiteral("HILL"), -1, 0x293047, 0x202020, 0xFFFFFF, 0x2D8CBA, 0x000000, 0);
    b.SetJustific(0, 10, 3, 1);
    b.setBounds(0, 0, 80, 20);
}

} // namespace

TEST_F(KelButTest, FlatLookDrawsFaceFrameAndCaptionByState)
{
    struct Case {
        bool down, value;
        QRgb face, topLeft, bottomRight, caption;
    };
    // Being pressed wins over Value: the colours given to SetValue show only while the button is
    // up.
    const Case cases[] = {
        {false, false, 0x293047, 0x2D8CBA, 0x000000, 0xFFFFFF},
        {false, true, 0x00A000, 0x2D8CBA, 0x000000, 0xFF0000},
        {true, false, 0x202020, 0x000000, 0x2D8CBA, 0xFFFFFF},
        {true, true, 0x202020, 0x000000, 0x2D8CBA, 0xFFFFFF},
    };
    // Filled by the first case, which is up and unset, and read by the pressed ones, so that case
    // has to stay ahead of them.
    QRect releasedCaption;
    for (const Case& c : cases) {
        KelBut b;
        setUpFlat(b);
        b.SetValue(c.value, 0x00A000, 0xFF0000);
        b.Down = c.down;
        const QImage image = render(b);
        SCOPED_TRACE(testing::Message() << "down " << c.down << " value " << c.value);
        EXPECT_EQ(rgb(image, 70, 16), c.face);
        EXPECT_EQ(rgb(image, 40, 0), c.topLeft);
        EXPECT_EQ(rgb(image, 0, 10), c.topLeft);
        EXPECT_EQ(rgb(image, 40, 19), c.bottomRight);
        EXPECT_EQ(rgb(image, 79, 10), c.bottomRight);
        // The caption is drawn in its colour, its baseline at topOffset + size.
        const QRect caption = ink(image, QRect(2, 1, 60, 17), c.face);
        ASSERT_FALSE(caption.isEmpty());
        EXPECT_EQ(strongest(image, caption, c.face), c.caption);
        // The baseline is 1 + 10 = 11 when up and 10 when pressed, and HILL has no descenders, so
        // its ink ends about there.
        EXPECT_LE(caption.bottom(), c.down ? 10 : 11);
        EXPECT_GE(caption.bottom(), c.down ? 8 : 9);
        if (!c.down && !c.value)
            releasedCaption = caption;
        if (c.down) {
            EXPECT_EQ(caption, releasedCaption.translated(1, -1)) << "pressed: one right and one up";
        } else {
            EXPECT_EQ(rgb(image, 0, 0), HOST & 0xFFFFFF) << "the released corner stays the host's";
        }
    }
}

TEST_F(KelButTest, CentresItsCaptionByTheMeasuredWidthTruncated)
{
    for (const QString& caption : {QStringLiteral("Seq"), QStringLiteral("A caption far wider than the button")}) {
        KelBut left, centred;
        for (KelBut* b : {&left, &centred}) {
            setUpFlat(*b);
            b->Caption = caption;
        }
        centred.Justific = 1;
        const QImage l = render(left), c = render(centred);
        const double width = DrawnText::Width(caption, DrawnText::System(10, false, centred), centred);
        // A width of 25 gives 27.5 and so 27; a caption of 82 or wider gives a negative offset and
        // takes the other branch below.
        const int offset = int(std::trunc((80.0 - width) / 2.0));
        // Compare the ink of both inside the face, where neither is cut.
        const QRect area(1, 1, 78, 18);
        const QRect a = ink(l, area, 0x293047), b = ink(c, area, 0x293047);
        // Both buttons draw the same glyphs, so the blank before the first letter cancels out and
        // the ink edges differ by the offset alone.
        if (offset >= 0)
            EXPECT_EQ(b.left() - a.left(), offset) << caption.toStdString();
        else {
            // An over-wide caption is drawn narrower, whole, inside the face.
            EXPECT_GE(b.left(), 2) << caption.toStdString();
            EXPECT_LE(b.right(), 78) << caption.toStdString();
            EXPECT_GT(b.width(), 60) << caption.toStdString();
        }
    }
}

TEST_F(KelButTest, PictureLooksTakeTheirFacesByStyleAndHeight)
{
    struct Case {
        long long style;
        int height;
        QImage (*left)();
        QImage (*right)();
    };
    // Style 111 at height 17 and style 112 at 18 take the 18 pictures, though both use the plain
    // pair at 16; style 1 keeps the plain pair at 18 too.
    const Case cases[] = {
        {1, 16, ButtSlvL, ButtSlvR},   {1, 18, ButtSlvL, ButtSlvR},
        {2, 16, ButtOrgL, ButtOrgR},   {111, 16, ButtSlvL, ButtSlvR},
        {111, 17, ButtSlvL18, ButtSlvR18}, {112, 16, ButtSlvL, ButtSlvR},
        {112, 18, ButtSlvL18, ButtSlvR18},
    };
    for (const Case& c : cases) {
        for (bool down : {false, true}) {
            SCOPED_TRACE(testing::Message() << "style " << c.style << " height " << c.height << " down " << down);
            const QImage left = c.left(), right = c.right();
            ASSERT_FALSE(left.isNull());
            ASSERT_FALSE(right.isNull());
            KelBut b;
            b.Event_Open();
            b.setBounds(0, 0, 100, c.height);
            b.Style = c.style;
            b.Value = true; // the picture looks do not show it
            b.Down = down;
            const QImage image = render(b);
            const QImage l = down ? Platform::Brightness(left, -30) : left;
            const QImage r = down ? Platform::Brightness(right, -30) : right;
            // Rows near the top, in the middle and near the bottom; the last is counted from the
            // shorter of control and picture, so that it lies inside both.
            for (int y : {2, c.height / 2, std::min(c.height, left.height()) - 3}) {
                EXPECT_EQ(rgb(image, 50, y), rgb(l, 50, y));
                EXPECT_EQ(rgb(image, 89, y), rgb(l, 89, y));
                // At a width of 100 the right picture starts at 90, so x 92 is its column 2 and x
                // 96 its column 6.
                EXPECT_EQ(rgb(image, 92, y), rgb(r, 2, y)) << "the right end starts 10 inside the right edge";
                EXPECT_EQ(rgb(image, 96, y), rgb(r, 6, y));
            }
        }
    }
}

TEST_F(KelButTest, PictureCaptionIsBlackAtTheStylesPlace)
{
    // Style 111 puts the caption at 4 whatever the justification; 1, 2 and 112 centre it.
    auto captionLeft = [](long long style) {
        KelBut b;
        b.Event_Open();
        b.setBounds(0, 0, 120, 18);
        b.Style = style;
        b.SetNewGen(QString(), 5, 7);
        const QImage bare = render(b);
        b.SetNewGen(QStringLiteral("Preset"), 5, 7);
        const QImage image = render(b);
        // Ink is what differs from the bare face.
        QRect box;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 120; ++x)
                if (image.pixel(x, y) != bare.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
        EXPECT_LT(darkest(image, box), 0x30) << "black text, style " << style;
        // Preset has no descenders, so none of its ink may lie below the baseline.
        EXPECT_LE(box.bottom(), 12) << "baseline at 1 + 11";
        return box.left();
    };
    const int atFour = captionLeft(111);
    EXPECT_GE(atFour, 4);
    EXPECT_LE(atFour, 6);
    const int centred = captionLeft(112);
    EXPECT_GT(centred, 30);
    EXPECT_EQ(captionLeft(1), centred);
}

TEST_F(KelButTest, OfAnotherStylePaintsNothingButStillTakesClicks)
{
    KelBut b;
    setUpFlat(b);
    b.Style = 5;
    QSignalSpy changed(&b, &KelBut::Changed);
    EXPECT_EQ(count(render(b), b.rect(), HOST), 80 * 20);
    pointer::click(b, QPoint(40, 10));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(KelButTest, ReleaseInsideSendsItsCommandOrRaisesChanged)
{
    struct Case {
        long long commandFlag;
        QPoint release;
        bool command; // the dispatcher switched the oscillator link on
        int changed;
    };
    // A release counts from 1 to 79 across and 1 to 19 down: the first column and row are outside,
    // the last ones inside. Flag 600 goes to the dispatcher and leaves Changed silent, -1 and 0
    // raise Changed, and 1 does neither.
    const Case cases[] = {
        {600, {40, 10}, true, 0}, {600, {79, 19}, true, 0},  {600, {0, 10}, false, 0},
        {600, {40, 0}, false, 0}, {600, {80, 10}, false, 0}, {600, {40, 20}, false, 0},
        {-1, {40, 10}, false, 1}, {0, {79, 19}, false, 1},   {0, {0, 5}, false, 0},
        {1, {40, 10}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << c.commandFlag << " at " << c.release.x() << "," << c.release.y());
        // The link flag is static and outlives the button, so a command sent by an earlier case
        // would otherwise still show here.
        ModuleNew::SYNCosc = false;
        KelBut b;
        setUpFlat(b);
        b.CommandFlag = c.commandFlag;
        QSignalSpy changed(&b, &KelBut::Changed);
        pointer::press(b, QPoint(40, 10));
        EXPECT_TRUE(b.Down);
        EXPECT_EQ(rgb(render(b), 70, 16), 0x202020u) << "pressed look while held";
        // Moving off does not change the look.
        pointer::drag(b, QPoint(200, 50));
        EXPECT_TRUE(b.Down);
        // Only the place of the release decides; the drag outside before it does not cancel the
        // click.
        pointer::release(b, c.release);
        EXPECT_FALSE(b.Down);
        EXPECT_EQ(rgb(render(b), 70, 16), 0x293047u);
        EXPECT_EQ(ModuleNew::SYNCosc, c.command);
        EXPECT_EQ(changed.count(), c.changed);
    }
}
