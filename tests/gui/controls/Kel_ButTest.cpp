// The menu button: its body and caption in every state, when it renders, what
// counts as a click, and its own pop-up menu.

#include "RenderedControl.h"
#include "support/gui/PointerEvents.h"

#include "controls/Kel_But.h"
#include "core/app/BundleItems.h"
#include "platform/Brightness.h"
#include "platform/PopupMenus.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>

using namespace rendered;

namespace {

// Sets up Kel_But buttons through their open event and checks their drawing, their clicks and
// their menu. The button draws itself into BUFF, and render shows what BUFF holds. SetValue,
// SetCaption and PaintBUFF bring BUFF up to date, while writing a field directly does not, so a
// test that writes fields has to call PaintBUFF before it looks. A press and release raises
// Changed, but once the button has menu items a press opens the menu and reports through
// MenuStatus and PopMenu instead.
class Kel_ButTest : public RenderedControl {
protected:
    // A bank manager toolbar button, set up from its open event as its host does.
    void open(Kel_But& b, const QString& caption = QStringLiteral("BANKS"))
    {
        // BUFF keeps the size the button has when it is opened, so the size must be set before
        // Event_Open.
        b.resize(94, 17);
        // SetMe alone leaves BUFF as it is. Called from OpenMe, it takes effect as part of
        // Event_Open.
        QObject::connect(&b, &Kel_But::OpenMe, [&b, caption] { b.SetMe(caption, -1, 0); });
        b.Event_Open();
    }
};

} // namespace

TEST_F(Kel_ButTest, DrawsItsBodyAndCaptionByPressAndValue)
{
    struct Case {
        bool down, value;
        // True when the button is held or on. The caption colour follows the value alone, and bold
        // needs the value without the press.
        bool darker;
        QRgb caption;
        bool bold;
    };
    const Case cases[] = {
        {false, false, false, 0x000000, false},
        {false, true, true, 0xFBFBFB, true},
        {true, false, true, 0x000000, false},
        {true, true, true, 0xFBFBFB, false},
    };
    const QImage left = ButtSlvL18(), right = ButtSlvR18();
    ASSERT_FALSE(left.isNull());
    ASSERT_FALSE(right.isNull());
    int boldInk = 0, plainInk = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "down " << c.down << " value " << c.value);
        Kel_But b;
        open(b);
        b.Value = c.value;
        b.Down = c.down;
        // Value and Down were written directly, so BUFF still holds the look from the opening
        // until this call.
        b.PaintBUFF(true);
        const QImage image = render(b);
        // The expected body is made from the same pieces the button uses, darkened by 30 for the
        // held and the on look.
        const QImage l = c.darker ? Platform::Brightness(left, -30) : left;
        const QImage r = c.darker ? Platform::Brightness(right, -30) : right;
        for (int y : {2, 8, 14}) {
            EXPECT_EQ(rgb(image, 3, y), rgb(l, 3, y));
            EXPECT_EQ(rgb(image, 83, y), rgb(l, 83, y));
            // The right piece starts at 94 - 10 = 84, so x = 86 shows its column 2; x = 83 above
            // is the last column of the left piece.
            EXPECT_EQ(rgb(image, 86, y), rgb(r, 2, y)) << "the right end 10 inside the right edge";
        }
        // The caption, centred, its baseline at 1 + 11.
        const QRect caption = difference(image, [&] {
            Kel_But bare;
            open(bare, QString());
            bare.Value = c.value;
            bare.Down = c.down;
            bare.PaintBUFF(true);
            return render(bare);
        }());
        ASSERT_FALSE(caption.isEmpty());
        EXPECT_LE(caption.bottom(), 12);
        EXPECT_NEAR((caption.left() + caption.right()) / 2.0, 47.0, 2.0);
        // For a black caption the darkest grey level is spread to three equal channels, for
        // example 20 * 0x010101 = 0x141414. For a light one the strongest ink against the body is
        // taken.
        EXPECT_TRUE(near(c.caption == 0 ? QRgb(darkest(image, caption) * 0x010101) : strongest(image, caption, rgb(l, 47, 6)),
                         c.caption, 40));
        // Only the two rows with the value on get here. They share body and caption colour, so
        // their counts differ by the weight of the letters.
        if (c.value)
            (c.bold ? boldInk : plainInk) = count(image, caption, 0xFBFBFB);
    }
    EXPECT_GT(boldInk, plainInk) << "bold only while on and not held";
}

TEST_F(Kel_ButTest, ACaptionWiderThanItsButtonIsDrawnNarrowerAndWholeInside)
{
    // The category view's first button, and a caption no button could hold.
    for (const QString& caption : {QStringLiteral("- Not Assigned -"), QStringLiteral("A Caption Far Too Long To Fit")}) {
        SCOPED_TRACE(caption.toStdString());
        // Makes a button of 86 x 18 with the text and returns its picture. The caption comes
        // through SetCaption after an empty set-up.
        const auto button = [](const QString& text) {
            Kel_But b;
            b.resize(86, 18);
            QObject::connect(&b, &Kel_But::OpenMe, [&b, text] {
                b.SetMe(QString(), -1, 0);
                b.SetCaption(text);
            });
            b.Event_Open();
            return render(b);
        };
        const QRect ink = difference(button(caption), button(QString()));
        ASSERT_FALSE(ink.isEmpty());
        // Within 86 columns, two must stay free of ink at each side: 0 and 1, 84 and 85.
        EXPECT_GE(ink.left(), 2);
        EXPECT_LE(ink.right(), 83);
        EXPECT_GT(ink.width(), 60) << "narrower, not cut short";
        EXPECT_NEAR((ink.left() + ink.right()) / 2.0, 43.0, 2.0);
    }
}

TEST_F(Kel_ButTest, PressingAndReleasingOverItRaisesChangedOnceAndRestoresTheLook)
{
    // The area that counts is not the widget's own rectangle: x = 94 and y = 17 lie one past the
    // last pixel and still count, while x = 0 does not.
    struct Case {
        QPoint release;
        int changed;
    };
    const Case cases[] = {
        {{40, 8}, 1}, {{94, 8}, 1}, {{40, 0}, 1}, {{40, 17}, 1},
        {{0, 8}, 0},  {{95, 8}, 0}, {{40, 18}, 0}, {{40, -1}, 0}, {{300, 60}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.release.x() << "," << c.release.y());
        Kel_But b;
        open(b);
        const QImage up = render(b);
        QSignalSpy changed(&b, &Kel_But::Changed);
        pointer::press(b, QPoint(40, 8));
        EXPECT_TRUE(b.Down);
        // The held look must differ from the first one, or the comparison after the release would
        // prove nothing.
        EXPECT_NE(render(b), up);
        pointer::release(b, c.release);
        EXPECT_FALSE(b.Down);
        EXPECT_EQ(render(b), up);
        EXPECT_EQ(changed.count(), c.changed);
        EXPECT_FALSE(b.Value) << "a click does not switch it on";
    }
}

TEST_F(Kel_ButTest, RendersOnlyWhenItsCaptionValueOrPressChanges)
{
    Kel_But b;
    open(b);
    // The picture of the plain BANKS button, kept to compare with after each step.
    const QImage off = b.BUFF.copy();
    b.Caption = QStringLiteral("LIBRARIAN"); // written directly: nothing renders
    b.SetValue(false);
    EXPECT_EQ(b.BUFF, off) << "the same value renders nothing";
    b.SetMe(QStringLiteral("EDIT"), -1, 0);
    EXPECT_EQ(b.BUFF, off) << "set-up alone changes nothing on screen";
    b.SetValue(true);
    EXPECT_NE(b.BUFF, off);
    // The caption has to be set back, because the direct write and SetMe above replaced it without
    // any drawing.
    b.SetCaption(QStringLiteral("BANKS"));
    b.SetValue(false);
    // The width was measured with the bold the on look left; the next
    // rendering measures it plain again.
    b.SetCaption(QStringLiteral("BANKS"));
    EXPECT_EQ(b.BUFF, off);
}

TEST_F(Kel_ButTest, ItsPictureKeepsTheSizeItWasMadeWith)
{
    Kel_But b;
    open(b);
    // Larger than the 94 x 17 at the opening. The new caption asks for a drawing, which still has
    // to use the old size; x = 120 and y = 17 then lie outside the picture.
    b.setBounds(10, 10, 140, 18);
    b.SetCaption(QStringLiteral("PHANTOM BANKS"));
    EXPECT_EQ(b.BUFF.size(), QSize(94, 17));
    const QImage image = render(b);
    EXPECT_EQ(rgb(image, 120, 5), HOST & 0xFFFFFF);
    EXPECT_EQ(rgb(image, 50, 17), HOST & 0xFFFFFF);
}

TEST_F(Kel_ButTest, WithMenuItemsAPressOpensItsMenuUnderItInsteadOfClicking)
{
    Kel_But b;
    open(b);
    b.AddMenuItem(QStringLiteral("First"), false, true);
    b.AddMenuItem(QStringLiteral("Second"), true, false);
    b.AddMenuItem(QStringLiteral("Third"), false, false);
    ASSERT_EQ(b.MenuItemsCount, 3);
    QSignalSpy changed(&b, &Kel_But::Changed);
    QSignalSpy status(&b, &Kel_But::MenuStatus);
    QSignalSpy chosen(&b, &Kel_But::PopMenu);

    // What the menu offered, as the user would see it.
    QList<std::pair<QString, bool>> offered;
    QPoint shownAt;
    // The handler picks by tag, and tags count from 1 here while PopMenu counts from 0: tag 3
    // arrives as 2, the third item.
    long long pick = 3;
    // Answers for the user without showing a menu, so the press returns with a choice already
    // made.
    PopupMenus::setHandler([&](const PopupMenus::Menu& menu, const QPoint& at) -> const PopupMenus::Menu::Entry* {
        offered.clear();
        shownAt = at;
        for (const auto& e : menu.entries())
            offered.append({e.text, e.checked});
        for (const auto& e : menu.entries())
            if (e.tag == pick)
                return &e;
        // No entry stands for a menu that was closed without a choice.
        return nullptr;
    });
    const QImage up = render(b);
    pointer::press(b, QPoint(30, 5));
    EXPECT_EQ(offered, (QList<std::pair<QString, bool>>{{"First", false}, {"Second", true}, {"Third", false}}));
    EXPECT_EQ(shownAt, b.mapToGlobal(QPoint(0, 17))) << "at the button's bottom-left corner";
    EXPECT_EQ(status.count(), 1);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toLongLong(), 2);
    EXPECT_FALSE(b.Down);
    EXPECT_EQ(render(b), up) << "no pressed look";
    pointer::release(b, QPoint(30, 5));
    // Dismissed: nothing is raised.
    pick = 0;
    pointer::click(b, QPoint(30, 5));
    EXPECT_EQ(status.count(), 2);
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    // The handler above refers to locals of this test, so the menus go back to the environment's
    // own handler before those locals end.
    PopupMenus::setHandler([](const PopupMenus::Menu& menu, const QPoint& at) {
        return TestEnvironment::popups().show(menu, at);
    });
}
