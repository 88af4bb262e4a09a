// The note player's status pop-up: shown by the octave and velocity keys for
// one second after the last step.

#include "core/base/StatusPopupView.h"
#include "support/MidiFixture.h"

#include "core/performance/Key_Piano_Module.h"
#include "core/performance/Key_Play_Module.h"
#include "core/setup/MidiSetup.h"
#include "performance/StatWin.h"
#include "platform/KeyState.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Installs the real pop-up as the view the note player shows its steps in, and sets the octave,
// the velocity and the key state that every test starts from.
class StatusPopUp : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        connectOutput();
        StatusPopupView::Install(&StatWin::View());
        Key_Piano_Module::octave = 36;
        Key_Piano_Module::MIDIVolume = 100;
        // Every key reads as up, so the poll in tap ends the note at once, whatever is held on the
        // real keyboard.
        Platform::setKeyStateSource([](int) { return false; });
    }
    void TearDown() override
    {
        Platform::setKeyStateSource({});
        MidiFixture::TearDown();
    }
    // A press of the key and its release, as the poll sees it.
    static void tap(const char* key)
    {
        Key_Play_Module::PlayNoteON(QString::fromLatin1(key));
        MidiSetup::NoteOffPoll();
    }
};

// The octave shown is the base note divided by 12, less 2: from 36 the first step gives 48, shown
// as 2, and base note 0 shows -2. The velocity moves by 5.
TEST_F(StatusPopUp, OctaveAndVelocityStepsShowTheNewValueForOneSecond)
{
    EXPECT_FALSE(StatWin::exists());
    tap("z");
    EXPECT_FALSE(StatWin::exists()) << "a note shows nothing";

    const struct {
        const char* key;
        const char* text;
    } steps[] = {{"p", "Octave 2"}, {"o", "Octave 1"}, {"i", "Note Velocity: 105"}, {"u", "Note Velocity: 100"}};
    for (const auto& s : steps) {
        tap(s.key);
        ASSERT_TRUE(StatWin::exists());
        EXPECT_EQ(StatWin::instance().Stat->text(), QString::fromLatin1(s.text));
        EXPECT_TRUE(StatWin::instance().isVisible());
    }
    Key_Piano_Module::octave = 0;
    tap("o");
    EXPECT_EQ(StatWin::instance().Stat->text(), QStringLiteral("Octave -2")) << "also at a bound";

    StatWin& popup = StatWin::instance();
    EXPECT_EQ(popup.size(), QSize(275, 20));
    EXPECT_EQ(popup.Timer1->interval(), 1000);
    EXPECT_TRUE(popup.Timer1->isSingleShot() && popup.Timer1->isActive());
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    EXPECT_TRUE(popup.grab().toImage().save(folder + QStringLiteral("/statwin.png")));

    // Keys typed into the pop-up go on playing.
    TestEnvironment::midi().clearSent();
    // x is two semitones above z, so with the base note at 0 it plays note 2.
    QTest::keyClick(&popup, Qt::Key_X);
    ASSERT_EQ(sent().size(), 1);
    EXPECT_EQ(sent().first(), hex("90 02 64"));

    // The pop-up is destroyed when its time is up, so the reference popup must not be used after
    // this wait; the lines below ask only whether one exists.
    EXPECT_TRUE(QTest::qWaitFor([] { return !StatWin::exists(); }, 3000));
    tap("p");
    EXPECT_TRUE(StatWin::exists()) << "the next step makes a new pop-up";
}

} // namespace
