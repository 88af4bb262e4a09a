// The drawn keyboards and the wheel on their own: what a press, a drag and a
// release report.

#include "support/gui/PointerEvents.h"

#include "performance/GrandPiano_Class.h"
#include "performance/GrandPiano_Roll.h"
#include "performance/ParameterP.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Takes the first argument of each recorded signal, in the order sent, so a test can compare a
// whole sequence at once.
QList<long long> notes(const QSignalSpy& spy)
{
    QList<long long> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toLongLong();
    return out;
}

// The points sit on the borders between keys. At x 7 the black key 1 ends at y 28 and y 29 already
// belongs to white key 0; x 676 is the last that hits a key. The hit test also returns 128 and
// 129, which are beyond the MIDI range, so a caller must sort them out itself.
TEST(KeyStrip, HitTestFindsTheKeyUnderThePoint)
{
    GrandPiano_Roll strip;
    const struct {
        int x, y;
        long long note;
    } cases[] = {
        {9, 40, 0}, {10, 40, 2}, {63, 40, 12}, {7, 28, 1}, {7, 29, 0}, {14, 0, 2},
        {672, 10, 128}, {676, 40, 129}, {677, 40, -1}, {-1, 40, -1}, {60, 40, 11},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strip.PianoZone(c.x, c.y), c.note) << c.x << "," << c.y;
}

TEST(KeyStrip, APressReportsItsNoteAndTheReleaseLetsItGo)
{
    GrandPiano_Roll strip;
    strip.resize(676, 48);
    QSignalSpy on(&strip, &GrandPiano_Roll::KeyON);
    QSignalSpy off(&strip, &GrandPiano_Roll::KeyOFF);
    QSignalSpy shown(&strip, &GrandPiano_Roll::ShowKey);

    pointer::click(strip, {0, 40});
    EXPECT_TRUE(on.isEmpty()) << "the very first press at x 0 is ignored";
    EXPECT_TRUE(off.isEmpty());
    pointer::click(strip, {672, 10});
    EXPECT_TRUE(on.isEmpty() && off.isEmpty()) << "note 128 is no key";
    // With xqx at -1 the press at x 0 is taken, where the same click at the start of the test was
    // not.
    strip.xqx = -1;
    pointer::click(strip, {0, 40});
    pointer::click(strip, {20, 40});
    EXPECT_EQ(notes(on), (QList<long long>{0, 4}));
    EXPECT_EQ(notes(off), (QList<long long>{0, 4}));
    EXPECT_EQ(std::count(strip.KON.begin(), strip.KON.end(), true), 0);

    // These moves have no button down. Four of them cross notes 0, 1, 1 and 0, and a report comes
    // only when the note differs from the last one reported, which leaves 1 and 0.
    pointer::send(strip, QEvent::MouseMove, {3, 40}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(shown.isEmpty()) << "note 0 was the last reported at first";
    pointer::send(strip, QEvent::MouseMove, {7, 10}, Qt::NoButton, Qt::NoButton);
    pointer::send(strip, QEvent::MouseMove, {8, 10}, Qt::NoButton, Qt::NoButton);
    pointer::send(strip, QEvent::MouseMove, {3, 40}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(notes(shown), (QList<long long>{1, 0}));
}

// At x 136 the black key 13 is hit at y 40 and the white key 12 at y 63, while x 135 is still key
// 12 at y 40. The second half glides from key to key and checks what one release lets go.
TEST(PianoKeyboard, HitTestAndGlideFollowTheKeyLayout)
{
    GrandPiano_Class keys;
    keys.resize(738, 94);
    const struct {
        int x, y;
        long long key;
    } cases[] = {{130, 70, 12}, {136, 40, 13}, {135, 40, 12}, {136, 63, 12}, {158, 40, 15}, {169, 40, 16}, {737, 80, 69}};
    for (const auto& c : cases)
        EXPECT_EQ(keys.PianoZone(c.x, c.y), c.key) << c.x << "," << c.y;

    keys.DragMe = true;
    QSignalSpy on(&keys, &GrandPiano_Class::Key_ON);
    QSignalSpy off(&keys, &GrandPiano_Class::Key_OFF);
    // Key 40 is put down by drawing it, not by a press. The release further down must report it
    // with 12 and 14, since it ends every key that is down.
    keys.PaintKeyDN(40, true);
    pointer::press(keys, {130, 96});
    EXPECT_TRUE(on.isEmpty()) << "below the keys: not taken";
    pointer::press(keys, {130, 70});
    pointer::drag(keys, {130, 20}); // same x: nothing
    pointer::drag(keys, {150, 70});
    pointer::release(keys, {150, 70});
    EXPECT_EQ(notes(on), (QList<long long>{12, 14}));
    EXPECT_EQ(notes(off), (QList<long long>{12, 14, 40}));
}

// Two keyboards reach the same set of keys down by different ways: one redraws key by key, the
// other draws once from a copied state. A key redrawn alone that damaged its neighbours would make
// the pictures differ.
TEST(PianoKeyboard, RedrawingOnlyTheChangedKeysLeavesThePictureAWholeRedrawGives)
{
    // Plain keys: without pictures every key is drawn opaque, so the two
    // pictures can be compared to the pixel.
    QTemporaryDir noPictures;
    qputenv("ZUVOV_VARNEL_RESOURCES", noPictures.path().toUtf8());
    GrandPiano_Class keys;
    keys.resize(738, 94);
    keys.show();
    QCoreApplication::processEvents();
    // White keys beside black ones, a black key, the last key, and keys let
    // go, each drawn on its own.
    for (long long key : {0, 1, 4, 13, 40, 69}) {
        keys.PaintKeyDN(key, true);
        // Events are processed after every key so that each gets a paint of its own; otherwise Qt
        // could join the updates into one redraw.
        QCoreApplication::processEvents();
    }
    // Keys 0, 13 and 69 stay down, so the final picture has both pressed and released keys of both
    // colours.
    for (long long key : {1, 40, 4}) {
        keys.PaintKeyUP(key, true);
        QCoreApplication::processEvents();
    }

    GrandPiano_Class whole;
    whole.resize(keys.size());
    whole.KON = keys.KON;
    whole.PaintKeyALL();
    // Two null pictures would compare equal and prove nothing.
    ASSERT_FALSE(whole.BUFF.isNull());
    EXPECT_EQ(keys.BUFF, whole.BUFF);
}

// Higher on the wheel means a higher value, and points beyond either end are held to the range: y
// -50 gives 127 and y 500 gives 0. The centred wheel starts at 64, the plain one at 0.
TEST(Wheel, DragSetsTheValueFromThePointerAndReportsOnlyChanges)
{
    ParameterP mod(ParameterP::KIND_WHEEL, 0, 127);
    ParameterP pitch(ParameterP::KIND_CENTRED_WHEEL, 0, 127);
    EXPECT_EQ(mod.Value, 0);
    EXPECT_EQ(pitch.Value, 64);
    EXPECT_EQ(mod.ValueAt(10), 127);
    EXPECT_EQ(mod.ValueAt(-50), 127);
    EXPECT_EQ(mod.ValueAt(500), 0);

    QSignalSpy changed(&pitch, &ParameterP::ValueChanged);
    // The y of the centre is searched for, so the test does not depend on the wheel's drawn size;
    // -1 stops it at the assertion below.
    const int centre = [&] {
        for (int y = 0; y < 100; ++y)
            if (pitch.ValueAt(y) == 64)
                return y;
        return -1;
    }();
    ASSERT_GE(centre, 0);
    pointer::press(pitch, {5, centre});
    pointer::drag(pitch, {5, centre});
    EXPECT_TRUE(changed.isEmpty()) << "the pitch wheel already shows 64";
    pointer::drag(pitch, {5, 10});
    pointer::drag(pitch, {5, 9});
    // Moving to y 10 leaves 64 and is reported; y 9 gives the same value as y 10 and adds nothing.
    EXPECT_EQ(changed.size(), 1);
    pitch.SetValue(64);
    EXPECT_EQ(changed.size(), 1) << "SetValue reports nothing";
}

} // namespace
