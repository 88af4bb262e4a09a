// The virtual piano: what its keys, wheels and labels send, the keys that
// received notes light, and its layout across its widths.

#include "support/MidiFixture.h"
#include "support/gui/PointerEvents.h"

#include "core/app/BundleItems.h"
#include "core/performance/Key_Piano_Module.h"
#include "core/performance/Key_Play_Module.h"
#include "dialogs/TransWin.h"
#include "performance/GrandPiano_Class.h"
#include "performance/ParameterP.h"
#include "performance/VPiano.h"

#include <QDir>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every test starts with the piano on screen, on channel 1 (MIDI_CH counts from 0) and at velocity
// 100. Sent messages are collected by take, which hands over what has come since the last call.
class VirtualPiano : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        connectOutput();
        Key_Piano_Module::MIDI_CH = 0;
        Key_Piano_Module::MIDIVolume = 100;
        Declarations::MACX = true; // as start-up sets it
        piano().show();
    }
    static VPiano& piano() { return VPiano::instance(); }
    static GrandPiano_Class& keys() { return *piano().GrandP; }
    // The slider opened by a click on the label and moved to the value.
    static void choose(QLabel* label, int value)
    {
        pointer::click(*label, {5, 5});
        ASSERT_TRUE(piano().Slid->isVisible());
        piano().Slid->setValue(value);
    }
};

// A key's note is its index plus 12 for each octave step: key 12 at Oct + 3 is 12 + 36 = 48, hex
// 30. The status line names the octave as the note divided by 12, so 48 is C4 and 127 is G10.
TEST_F(VirtualPiano, KeysPlayFromTheOctaveChosenAndReleaseWithVelocityZero)
{
    EXPECT_EQ(Key_Piano_Module::VPiano_Win, 1);
    EXPECT_EQ(piano().LabOct->text(), QStringLiteral(" Oct + 3"));
    pointer::press(keys(), {130, 70}); // key 12
    EXPECT_EQ(take(), QList<QByteArray>{hex("90 30 64")});
    EXPECT_EQ(piano().Stat->text(), QStringLiteral("Play Chn: 1 Key: C4 Vel: 100"));
    pointer::drag(keys(), {150, 70}); // gliding onto key 14
    pointer::release(keys(), {150, 70});
    // In a glide the new note starts before the old one ends, and both ends carry velocity 0
    // instead of the chosen one.
    EXPECT_EQ(take(), (QList<QByteArray>{hex("90 32 64"), hex("80 30 00"), hex("80 32 00")}));

    choose(piano().LabOct, 6);
    EXPECT_EQ(piano().LabOct->text(), QStringLiteral(" Oct + 6"));
    pointer::click(keys(), {int(GrandPiano_Class::KeyLeft(55)) + 3, 80}); // G: 55 + 72 = 127
    // 57 + 72 = 129 is no MIDI note, so this click sends nothing and leaves the status line at
    // G10.
    pointer::click(keys(), {int(GrandPiano_Class::KeyLeft(57)) + 3, 80}); // A: beyond 127
    EXPECT_EQ(take(), (QList<QByteArray>{hex("90 7F 64"), hex("80 7F 00")}));
    EXPECT_EQ(piano().Stat->text(), QStringLiteral("Play Chn: 1 Key: G10 Vel: 100"));

    choose(piano().LabOct, 0);
    choose(piano().LabVol, 0);
    EXPECT_EQ(piano().LabVol->text(), QStringLiteral("Vel.0"));
    pointer::click(keys(), {5, 80});
    // Velocity 0 still goes out as a note-on and is followed by its note-off.
    EXPECT_EQ(take(), (QList<QByteArray>{hex("90 00 00"), hex("80 00 00")}));
    EXPECT_TRUE(piano().Stat->text().endsWith(QStringLiteral(" Vel: 0")));
}

// The channel counts from 0 inside and from 1 on the label, so 15 reads as 16 and ends each status
// byte in F.
TEST_F(VirtualPiano, TheChannelLabelMovesEveryLaterMessageAndTheReceivedNotes)
{
    choose(piano().MIDIbox, 15);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 15);
    EXPECT_EQ(piano().MIDIbox->text(), QStringLiteral("Chn. 16"));
    pointer::click(keys(), {5, 80});
    EXPECT_EQ(take(), (QList<QByteArray>{hex("9F 24 64"), hex("8F 24 00")}));
    MIDI_Module::Send_NRPN(5, 64);
    // BF is a control change on channel 16, and 63 hex is controller 99, the high byte of the NRPN
    // number, which is 0 for parameter 5.
    EXPECT_EQ(take().first(), hex("BF 63 00")) << "the editor's changes follow the channel";

    // A click on another label while the slider is open switches it over,
    // leaving the first value alone.
    pointer::click(*piano().LabVol, {5, 5});
    EXPECT_EQ(piano().Slid->maximum(), 127);
    EXPECT_EQ(piano().Slid->value(), 100);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 15);

    MIDI_Module::SysexFilter(hex("9F 3C 40"));
    MIDI_Module::SysexFilter(hex("90 3E 40"));
    // Received note 3C is 60, and 60 - 36 = 24 is the key lit. Note 3E would be key 26 but came on
    // channel 1.
    EXPECT_TRUE(piano().KeyDown(24));
    EXPECT_FALSE(piano().KeyDown(26)) << "another channel lights nothing";
    // Received notes light keys but are not sent out again.
    EXPECT_TRUE(take().isEmpty());
}

// The keyboard starts at note 36, so 20 would be key -16 and 164 key 128. Both must be dropped
// before they index KON.
TEST_F(VirtualPiano, AReceivedNoteOutsideTheKeyboardLightsNothing)
{
    piano().NoteON(20); // below the keyboard's first note, 36
    piano().NoteON(36 + 128);
    EXPECT_EQ(std::count(keys().KON.begin(), keys().KON.end(), true), 0);
    EXPECT_EQ(keys().LastN, -1);

    // A received note counts as pressed: the next release on the keyboard ends it too.
    piano().NoteON(40);
    pointer::click(keys(), {5, 80});
    // Note 40 lit key 4. The release sends the clicked note 24 hex first and then 28 hex, which is
    // 40.
    EXPECT_EQ(take(), (QList<QByteArray>{hex("90 24 64"), hex("80 24 00"), hex("80 28 00")}));
}

// A bend is sent with low byte 0 and the wheel's value as high byte, so 127 goes out as 00 7F and
// the centre 64 as 00 40. The release sets the wheel back to 64, while the status line keeps the
// last value dragged to.
TEST_F(VirtualPiano, TheWheelsBendAndModulateAndThePitchWheelSpringsBack)
{
    ParameterP& pitch = *piano().WheelC11;
    ParameterP& mod = *piano().ModC11;
    pointer::press(pitch, {5, 10});
    pointer::drag(pitch, {5, 5});
    pointer::release(pitch, {5, 5});
    EXPECT_EQ(take(), (QList<QByteArray>{hex("E0 00 7F"), hex("E0 00 40")}));
    EXPECT_EQ(pitch.Value, 64);
    EXPECT_EQ(piano().Stat->text(), QStringLiteral("Pitch: 127"));

    pointer::click(pitch, {5, 40});
    EXPECT_EQ(take(), QList<QByteArray>{hex("E0 00 40")}) << "a click alone sends the centre once";

    pointer::press(mod, {5, 40});
    pointer::drag(mod, {5, 200});
    pointer::release(mod, {5, 200});
    EXPECT_EQ(take(), QList<QByteArray>{hex("B0 01 00")}) << "the first drag reports even its start value";
    EXPECT_EQ(piano().Stat->text(), QStringLiteral("Modul: 0"));
}

TEST_F(VirtualPiano, KeysTypedInTheWindowPlay)
{
    // z is the octave's C; the note sounds while the key is held and ends
    // on the setup window's release poll once the key is up.
    Key_Piano_Module::octave = 48;
    QTest::keyPress(&piano(), Qt::Key_Z, Qt::NoModifier);
    EXPECT_EQ(take(), QList<QByteArray>{hex("90 30 64")});
    // The velocity changes while the key is held, so the 5A (90) in the note-off shows that it is
    // read at the release and not kept from the press.
    Key_Piano_Module::MIDIVolume = 90; // the release sends the velocity in force then
    QTest::keyRelease(&piano(), Qt::Key_Z, Qt::NoModifier);
    QList<QByteArray> sent;
    // The note-off comes from a timed poll and not from the key event, so messages are gathered
    // until the first arrives.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        sent += take();
        return !sent.isEmpty();
    }));
    EXPECT_EQ(sent, QList<QByteArray>{hex("80 30 5A")});
    EXPECT_FALSE(Key_Play_Module::NOTE_KEY[size_t(Key_Play_Module::KeyCode(QStringLiteral("z")))]);
}

// Only a press is sent, so the pop-up has to open on the press without waiting for the release.
// Moving its slider must act on the piano at once.
TEST_F(VirtualPiano, TheTransparencyButtonOpensItsPopUpNextToIt)
{
    ASSERT_TRUE(piano().CTrans->isVisible());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), piano().CTrans->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(piano().CTrans, &press);
    TransWin& popup = TransWin::instance();
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.target(), &piano());
    EXPECT_LT((popup.pos() - piano().CTrans->mapToGlobal(QPoint(0, 0))).manhattanLength(), 40);
    popup.Slider1->setValue(40);
    // The slider counts in percent. The value is compared with a margin because Qt keeps a
    // window's opacity in coarse steps.
    EXPECT_NEAR(piano().windowOpacity(), 0.4, 0.005);
    EXPECT_EQ(TransWin::TransPar[9], 40);
}

// Everything right of the keys is placed from their right edge, and the keys take the window's
// width less 146: 900 gives 754 and 200 gives 54.
TEST_F(VirtualPiano, LayoutFollowsTheWidthAndRenders)
{
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    piano().NoteON(60);
    // The pictures must differ at a point sampled below, or the comparison could not tell a lit
    // key from a dark one.
    ASSERT_NE(key_Cd().pixel(8, 80), key_Cu().pixel(8, 80)) << "a lit key looks unlike a dark one";
    for (int width : {900, 200, 1480}) {
        piano().resize(width, 124);
        EXPECT_EQ(piano().size(), QSize(width, 124));
        EXPECT_EQ(keys().width(), width - 146);
        const int right = keys().x() + keys().width();
        EXPECT_EQ(piano().MIDIbox->x(), right + 6);
        EXPECT_EQ(piano().CTrans->x(), right + 50);
        EXPECT_EQ(piano().Slid->x(), right + 54);
        const QImage shot = piano().grab().toImage();
        EXPECT_TRUE(shot.save(QStringLiteral("%1/vpiano_%2.png").arg(folder).arg(width)));
        // Below the black keys a white key shows its own picture: note 60
        // (key 24) pressed, the C an octave below (key 12) released.
        const QPoint origin = keys().mapTo(&piano(), QPoint(0, 0));
        for (const auto& [key, picture] : {std::pair{24, key_Cd()}, std::pair{12, key_Cu()}}) {
            const int left = int(GrandPiano_Class::KeyLeft(key));
            // A key that does not fit whole is skipped. At width 200 that is so for both, and only
            // the layout is checked.
            if (left + 17 > keys().width())
                continue;
            ASSERT_FALSE(picture.isNull());
            // All three points lie below the black keys. The alpha byte is set to FF on both
            // sides, so only the colours count.
            for (const QPoint at : {QPoint(3, 66), QPoint(8, 80), QPoint(14, 92)})
                EXPECT_EQ(shot.pixel(origin + QPoint(left, 0) + at) | 0xFF000000u, picture.pixel(at) | 0xFF000000u)
                    << "width " << width << " key " << key << " at " << at.x() << "," << at.y();
        }
    }
    // The width stops at 200 and the height is fixed at 124, so 100 by 300 becomes 200 by 124.
    piano().resize(100, 300);
    EXPECT_EQ(piano().size(), QSize(200, 124));
}

} // namespace
