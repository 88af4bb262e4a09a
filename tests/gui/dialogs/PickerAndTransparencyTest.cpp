// The note picker's key strip and closing rule, and the transparency pop-up.

#include "support/gui/ControlFixture.h"
#include "support/gui/PointerEvents.h"

#include "dialogs/SplitW.h"
#include "dialogs/TransWin.h"
#include "performance/GrandPiano_Roll.h"

#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>

namespace {

// Drives the note picker and the transparency pop-up through their shared instances, using
// synthetic pointer events and slider values. The picker tests open it on a position in the edit
// buffer, click along its key strip and check both the byte written there and whether the picker
// closes. The transparency test moves one slider for two target widgets and follows the value into
// each target's opacity and into a table kept per window number. Picker and pop-up are also
// grabbed as pictures, into a temporary folder unless ZV_SHOTS names another.
class NotePicker : public ControlTest {};

TEST_F(NotePicker, ASecondReleaseOfTheSameKeyClosesThePicker)
{
    constexpr long long NOTE = 92;
    SplitW::instance().ShowMe(NOTE);
    QPointer<SplitW> picker = &SplitW::instance();
    GrandPiano_Roll& strip = *picker->Piano_C;
    // An octave is 63 pixels wide on the strip and starts at a multiple of that. So x = 318 lies
    // in octave 5, on the key of note 5 * 12 = 60, and x = 327 lies on the key beside it.
    const int c5 = 5 * 63 + 3, d5 = 5 * 63 + 12;
    pointer::click(strip, {c5, 40});
    pointer::click(strip, {d5, 40});
    // The release before this one was on another key, so returning to C5 sets the note but does
    // not count as a repeat.
    pointer::click(strip, {c5, 40});
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(Declaration_Module::EVL_EDIT->Data->at(NOTE), 60);
    // One pixel to the right is still the same key. The rule compares notes, not pointer
    // positions.
    pointer::click(strip, {c5 + 1, 40});
    EXPECT_FALSE(SplitW::exists());
    // Closing only schedules the deletion. No event loop runs here, so the deferred delete has to
    // be delivered by hand before the QPointer can turn null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picker.isNull());

    // A new picker remembers note 0: its first release of note 0 closes it.
    SplitW::instance().ShowMe(NOTE);
    SplitW& fresh = SplitW::instance();
    fresh.Piano_C->xqx = -1;
    pointer::click(*fresh.Piano_C, {0, 40});
    EXPECT_FALSE(SplitW::exists());
}

TEST_F(NotePicker, ThePointerNamesTheNoteOutsideTheVisibleWidth)
{
    // A picker its caller does not place opens below the pointer.
    QCursor::setPos(500, 300);
    SplitW& picker = SplitW::instance();
    picker.ShowMe(140);
    EXPECT_EQ(picker.width(), 332);
    // Centred on the pointer, 332 / 2 = 166 to its left, and 16 below it: 300 + 16 = 316.
    EXPECT_EQ(picker.pos(), QPoint(500 - 166, 316));
    pointer::send(*picker.Piano_C, QEvent::MouseMove, {5 * 63 + 3, 40}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(picker.STAT->text(), QStringLiteral("C5"));
    // The label stands beyond the right edge, so no picture shows it and its text has to be read
    // directly.
    EXPECT_GE(picker.STAT->x(), picker.width());

    // Drawn with the program's own pictures.
    qputenv("ZUVOV_VARNEL_RESOURCES", QByteArray(ZV_TEST_RESOURCES_DIR "/"));
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    picker.ShowMe(92);
    pointer::press(*picker.Piano_C, {5 * 63 + 3, 40});
    EXPECT_TRUE(picker.grab().toImage().save(folder + QStringLiteral("/splitw.png")));
}

TEST(Transparency, TheSliderSetsTheTargetsOpacityAndIsRememberedPerWindow)
{
    QWidget target;
    target.show();
    TransWin& popup = TransWin::instance();
    const QPoint at(300, 200);
    popup.ShowMe(&target, 9, &at);
    EXPECT_EQ(popup.size(), QSize(160, 35));
    EXPECT_EQ(popup.pos(), at);
    EXPECT_EQ(popup.Slider1->value(), 100);
    EXPECT_EQ(popup.StaticT->text(), QStringLiteral("100 %"));
    EXPECT_DOUBLE_EQ(target.windowOpacity(), 1.0) << "nothing changes until the slider moves";

    popup.Slider1->setValue(5);
    // Values under 10 are raised to 10, so the target stays at least faintly visible.
    EXPECT_EQ(popup.Slider1->value(), 10);
    // The tolerance leaves room for the platform storing opacity in coarser steps than a double.
    EXPECT_NEAR(target.windowOpacity(), 0.1, 0.005);
    popup.Slider1->setValue(40);
    EXPECT_EQ(TransWin::TransPar[9], 40);
    popup.hide();

    QWidget other;
    // Without a position and with another number, the pop-up now serves a second window. Number 9
    // must keep its 40 meanwhile.
    popup.ShowMe(&other, 3);
    popup.Slider1->setValue(70);
    EXPECT_EQ(TransWin::TransPar[3], 70);
    popup.ShowMe(&target, 9);
    EXPECT_EQ(popup.Slider1->value(), 40);
    EXPECT_EQ(popup.StaticT->text(), QStringLiteral("40 %"));
    EXPECT_EQ(popup.pos(), at) << "it opens where it last stood";

    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    EXPECT_TRUE(popup.grab().toImage().save(folder + QStringLiteral("/transwin.png")));
}

} // namespace
