// The X-Y pad window: its buttons, a drag on the pad, and the pad file it
// starts from and keeps at quit.

#include "support/gui/ControlFixture.h"
#include "support/gui/PointerEvents.h"
#include "support/Builders.h"

#include "controls/KelBut.h"
#include "controls/LedCheckClass.h"
#include "core/app/App.h"
#include "core/app/Migration_Module.h"
#include "core/app/New_Fun_Module.h"
#include "core/base/Notes.h"
#include "core/performance/PadDrive.h"
#include "core/performance/PadPresetClass.h"
#include "performance/MousePad.h"
#include "performance/PadControl.h"
#include "support/ScriptedPopups.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The helpers place a pad file and read the five button captions. A test that needs a kept file
// must call putPadFile before the first MousePad::instance(), because the pad takes its presets
// from the file when it opens.
class PadWindow : public ControlTest {
protected:
    static QString padFile() { return App::path_Preferences() + QStringLiteral("soundPad.prfn"); }
    // An ASSERT here ends only this helper, not the test that called it. The file is closed, and
    // so flushed, when the helper returns, before the window reads it.
    static void putPadFile(const QByteArray& bytes)
    {
        QDir().mkpath(App::path_Preferences());
        QFile f(padFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The order is preset, A-X, B-X, A-Y, B-Y, and the tests pick captions by these positions 0 to
    // 4. SlotRow counts the last four from 0, so caption 4 belongs to slot 3.
    static QStringList captions(PadControl& pad)
    {
        return {pad.Presets->Caption, pad.Pad_X_assign_A->Caption, pad.Pad_X_assign_B->Caption,
                pad.Pad_Y_assign_A->Caption, pad.Pad_Y_assign_B->Caption};
    }
    // One notch down steps to the next entry and one notch up to the one before.
    static void wheelDown(QWidget& w) { pointer::wheel(w, {5, 5}, -120); }
    static void wheelUp(QWidget& w) { pointer::wheel(w, {5, 5}, 120); }
};

TEST_F(PadWindow, OpensOnTheKeptPresetAndWritesTheCurrentOneAtQuit)
{
    // A preset is 100 bytes: the name from byte 0, then four parameter rows of two bytes, high
    // byte first. Bytes 60 and 61 hold 0 and 40, so A-X is row 40; FF FF at 70 and 71 means no
    // parameter. The file's order is A-X, A-Y, B-X, B-Y, unlike that of the captions.
    QByteArray kept(100, '\0');
    kept.replace(0, 12, "Amp Envelope");
    kept[61] = 40;                     // A-X
    kept[70] = kept[71] = char(0xFF);  // A-Y none
    kept[81] = 34;                     // B-X
    kept[91] = 30;                     // B-Y
    // The 20 extra bytes check that only the first 100 are used: they must be gone from the file
    // written at quit.
    putPadFile(kept + QByteArray(20, 'z'));

    MousePad& window = MousePad::instance();
    EXPECT_TRUE(New_Fun_Module::MousePad_ON);
    EXPECT_EQ(window.size(), QSize(212, 372));
    PadControl& pad = *window.PadC;
    // Size is the index of the last preset, not a count. The factory presets are 0 to 4, so the
    // kept one becomes 5 and is also the current one.
    EXPECT_EQ(pad.PadPC->Size(), 5);
    EXPECT_EQ(pad.PadPC->CurPad(), 5);
    const auto& desc = pad.PadPC->GPC.GenPar_Desc;
    EXPECT_EQ(captions(pad), (QStringList{QStringLiteral("Amp Envelope"), desc[40], desc[34], QStringLiteral("NONE"), desc[30]}));

    QTemporaryDir scratch;
    // ZV_SHOTS names a folder where the picture stays for viewing; without it the picture goes to
    // a scratch folder that is deleted with the test.
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    qputenv("ZUVOV_VARNEL_RESOURCES", QByteArray(ZV_TEST_RESOURCES_DIR "/"));
    pad.Drive->Pad_Drag(60, 110);
    EXPECT_TRUE(window.grab().toImage().save(folder + QStringLiteral("/mousepad.png")));

    // A-Y goes from none to row 0, so bytes 70 and 71 turn from FF FF to 00 00, the one change
    // expected in the saved file.
    wheelDown(*pad.Pad_Y_assign_A);
    EXPECT_EQ(pad.Pad_Y_assign_A->Caption, desc[0]);
    // Closing must not destroy the window: the step just made still has to reach the file at quit.
    window.close();
    EXPECT_FALSE(window.isVisible()) << "closing hides";
    EXPECT_TRUE(MousePad::exists());

    // The answer is scripted before the call because QuitApp asks its question before it returns.
    // It returns false here even though the answer is Yes and the file is written.
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    EXPECT_FALSE(Migration_Module::QuitApp());
    QFile f(padFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray expected = kept;
    expected[70] = 0;
    expected[71] = 0;
    EXPECT_EQ(f.readAll(), expected) << "the current preset, 100 bytes";
}

// The damaged bytes must survive: the window opens without them and says so, and the quit puts
// them under another name before a good file takes their place.
TEST_F(PadWindow, ADamagedPadFileOpensTheFactoryPresetsIsToldOnceAndIsKeptAsideAtQuit)
{
    QByteArray damaged;
    // The bytes follow a formula (11, 48, 85 and so on), so every run has the same damage. At 140
    // bytes the file is longer than a preset, so it is not refused merely for being short.
    for (int i = 0; i < 140; ++i)
        damaged += char((i * 37 + 11) & 0xFF);
    putPadFile(damaged);

    PadControl& pad = *MousePad::instance().PadC;
    EXPECT_EQ(pad.PadPC->Size(), 4) << "no preset taken from the file";
    EXPECT_EQ(captions(pad)[0], QStringLiteral("VCO 1-2 Shaping"));
    const QStringList messages = TestEnvironment::dialogs().messages();
    ASSERT_EQ(messages.size(), 1) << messages.join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("The X-Y pad file could not be read, so the pad starts without "
                                                      "the preset it kept.")));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("\"soundPad.prfn.unreadable\""))) << messages[0].toStdString();

    // With the opening message cleared, the list after the quit may hold only the exit question,
    // which proves that the damage is not reported again.
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{QStringLiteral("Are you sure you want to exit?")});
    QFile kept(padFile() + QStringLiteral(".unreadable"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    QFile saved(padFile());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), pad.PadPC->Pad_Collect());
}

TEST_F(PadWindow, APadFileThatCannotBeWrittenIsNamedInTheQuitReport)
{
    MousePad::instance();
    // The folder is made after the window has opened, so only the write at quit runs into it.
    ASSERT_TRUE(QDir().mkpath(padFile())); // a folder in the file's place
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    EXPECT_FALSE(Migration_Module::QuitApp());
    const QStringList messages = TestEnvironment::dialogs().messages();
    // The first message is the exit question and the second the report, which must name the pad
    // file.
    ASSERT_EQ(messages.size(), 2) << messages.join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_TRUE(messages[1].contains(QStringLiteral("soundPad.prfn (X-Y pad)"))) << messages[1].toStdString();
}

// The test goes over the ends of each button's range by wheel, then chooses by menu. Each step
// starts from the state the one before it left, so their order matters.
TEST_F(PadWindow, ButtonsStepByWheelAndChooseByMenu)
{
    PadControl& pad = *MousePad::instance().PadC;
    const auto& desc = pad.PadPC->GPC.GenPar_Desc;
    const long long last = pad.PadPC->GPC.GenUsablePar_Count;
    EXPECT_EQ(captions(pad)[0], QStringLiteral("VCO 1-2 Shaping"));

    wheelUp(*pad.Presets);
    EXPECT_EQ(pad.PadPC->CurPad(), 0) << "stepping up from the first preset stays";
    wheelDown(*pad.Presets);
    EXPECT_EQ(captions(pad)[0], QStringLiteral("LPF Feedback"));
    EXPECT_EQ(captions(pad)[4], QStringLiteral("NONE"));
    // B-Y starts at NONE, which is row -1. One notch down gives row 0, one up gives -1 again, and
    // a second up stays there.
    wheelDown(*pad.Pad_Y_assign_B);
    EXPECT_EQ(pad.SlotRow(3), 0);
    wheelUp(*pad.Pad_Y_assign_B);
    wheelUp(*pad.Pad_Y_assign_B);
    EXPECT_EQ(pad.SlotRow(3), -1) << "NONE is the lowest";
    // The row is written straight into the preset, and Set_Preset loads that preset again so that
    // the button shows it. From the last usable row a further notch must go nowhere.
    pad.PadPC->set_Pad_XA(last);
    pad.Set_Preset(1);
    wheelDown(*pad.Pad_X_assign_A);
    EXPECT_EQ(pad.SlotRow(0), last) << "the name characters are never reached";
    EXPECT_EQ(pad.Pad_X_assign_A->Caption, desc[size_t(last)]);

    // From preset 1 six notches would reach 7; the stepping stops at 4, the last factory preset.
    for (int i = 0; i < 6; ++i)
        wheelDown(*pad.Presets);
    EXPECT_EQ(pad.PadPC->CurPad(), 4);

    // The parameter menu: a row by its group, NONE, or nothing.
    TestEnvironment::popups().choose({QStringLiteral("LFO 1"), desc[50]});
    pointer::click(*pad.Pad_X_assign_B, {20, 9});
    EXPECT_EQ(pad.SlotRow(1), 50);
    EXPECT_EQ(pad.Pad_X_assign_B->Caption, desc[50]);
    TestEnvironment::popups().dismiss();
    pointer::click(*pad.Pad_X_assign_B, {20, 9});
    EXPECT_EQ(pad.SlotRow(1), 50);
    TestEnvironment::popups().choose({QStringLiteral("NONE")});
    pointer::click(*pad.Pad_X_assign_B, {20, 9});
    EXPECT_EQ(pad.Pad_X_assign_B->Caption, QStringLiteral("NONE"));
    // The slot is at NONE from the step before, so it must still read -1 after the empty group is
    // chosen.
    TestEnvironment::popups().choose({QStringLiteral("UNISON")});
    pointer::click(*pad.Pad_X_assign_B, {20, 9});
    EXPECT_EQ(pad.SlotRow(1), -1) << "the Desktop's empty group assigns nothing";

    TestEnvironment::popups().choose({QStringLiteral("Amp Envelope")});
    pointer::click(*pad.Presets, {20, 9});
    EXPECT_EQ(captions(pad)[0], QStringLiteral("Amp Envelope"));
    TestEnvironment::popups().dismiss();
    pointer::click(*pad.Presets, {20, 9});
    EXPECT_EQ(pad.PadPC->CurPad(), 2) << "a dismissed menu changes nothing";
}

TEST_F(PadWindow, ADragOnThePadSendsItsParametersAndTheReleaseReportsWhereItEnded)
{
    MousePad& window = MousePad::instance();
    PadControl& pad = *window.PadC;
    pad.Set_Preset(1); // A-X row 15, B-X row 20, A-Y row 16, B-Y none
    const long long xa = pad.PadPC->Par_Pad_XA(), xb = pad.PadPC->Par_Pad_XB(), ya = pad.PadPC->Par_Pad_YA();
    QSignalSpy up(&pad, &PadControl::Event_Pad_Mouse_Up);
    // This call throws away what opening the window and choosing the preset sent, so the next
    // check sees only the pointer's messages.
    sentSinceLastCheck();
    pointer::press(*pad.P_A_D, {30, 30});
    EXPECT_TRUE(sentSinceLastCheck().isEmpty());
    // The point lies beyond the pad and is held to its edges: full right gives both X parameters
    // their maximum, and the bottom gives Y its 0.
    pointer::send(*pad.P_A_D, QEvent::MouseMove, {300, 300}, Qt::NoButton, Qt::LeftButton);
    pointer::release(*pad.P_A_D, {-5, 300});
    EXPECT_EQ(sentSinceLastCheck(), fixture::nrpns({{control(int(xa)).NRPN, control(int(xa)).Max},
                                                      {control(int(xb)).NRPN, control(int(xb)).Max}}))
        << "the bottom edge is 0 for A-Y: its key has not changed";
    // A-Y sent nothing, so its byte in the edit buffer must still carry the fixture's unwritten
    // mark.
    EXPECT_EQ(byteAt(int(ya)), static_cast<unsigned char>(fixture::UNWRITTEN));
    ASSERT_EQ(up.size(), 1);
    // The signal carries the pointer's own x, -5, not held to the pad. The release at that x also
    // sends no new parameter value.
    EXPECT_EQ(up[0][0].toLongLong(), -5);

    pointer::click(*pad.ResetB, {5, 5});
    EXPECT_TRUE(pad.Drive->TimedReset());

    // A typed key plays its note: z is the octave's C.
    Key_Piano_Module::octave = 48;
    Key_Piano_Module::MIDIVolume = 100;
    QTest::keyPress(&window, Qt::Key_Z);
    // 90 is a note-on on channel 1, 30 hex is the octave's 48 and 64 hex is the velocity 100.
    EXPECT_EQ(sentSinceLastCheck(), QList<QByteArray>{hex("90 30 64")}) << "typed keys play";
    QTest::keyRelease(&window, Qt::Key_Z);
}

} // namespace
