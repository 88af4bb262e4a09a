// The operating-system update as the user goes through it: the source dialog
// reads a file, a file that is no update is refused, the transmit window
// sends a good one to the instrument unchanged with its pauses and cannot be
// closed until it is done, and the instrument is asked who it is afterwards.

#include "SetupWindowFixture.h"

#include "core/app/ZOR_FileL_Module.h"
#include "core/setup/OS_Update_Module.h"
#include "setup/ADOSUP.h"
#include "setup/M_UP.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

class OSUpdateWindows : public SetupWindowFixture {
protected:
    // Puts the bytes into the test data folder and returns the absolute path. The QFile is closed
    // when it goes out of scope, so the content is on disk before a dialog opens the path.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(TestEnvironment::dataFolder()).absoluteFilePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Messages of the given lengths (F0, ZOR's maker id, data bytes, F7) one
    // after the other.
    static QByteArray updateFile(std::initializer_list<int> lengths)
    {
        // Each length counts the whole message, so three bytes go to F0, 01 and F7 and the rest is
        // data: a length of 20 has 17 data bytes. The seed runs on from one message to the next,
        // so they do not all carry the same data, and the mask keeps each data byte below 80 hex,
        // as sysex requires. The first two are 3 * 11 = 21 hex and 4 * 11 = 2C hex.
        QByteArray file;
        int seed = 3;
        for (int length : lengths) {
            file.append(char(0xF0));
            file.append(char(0x01));
            for (int k = 0; k < length - 3; ++k)
                file.append(char((seed++ * 11) & 0x7F));
            file.append(char(0xF7));
        }
        return file;
    }

    static ScriptedDialogs& dialogs() { return TestEnvironment::dialogs(); }

    // Converts to one fixed pixel format, so the saved pictures do not depend on the format grab()
    // happens to deliver.
    static QImage picture(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_ARGB32); }
};

TEST_F(OSUpdateWindows, TheSourceDialogStaysOpenWhenNoFileIsChosen)
{
    // A recognisable content stands in the transmit buffer, so the test can tell that a cancelled
    // choice leaves it alone.
    MIDI_Module::SYSEXSTR = QByteArray("kept");
    // Starts as true so that the check after the dialog also fails if the handler was not run.
    bool finished = true;
    dialogs().onModal([&](QDialog& d) {
        auto& source = static_cast<ADOSUP&>(d);
        EXPECT_EQ(source.windowTitle(), QStringLiteral("Zuvov OS Update"));
        EXPECT_EQ(source.size(), QSize(399, 111));
        EXPECT_EQ(source.PushBut->geometry(), QRect(32, 39, 211, 20));
        EXPECT_EQ(source.PushButton1->geometry(), QRect(264, 38, 75, 20));
        EXPECT_TRUE(picture(source).save(pngPath(QStringLiteral("os-update-source.png"))));
        QSignalSpy done(&source, &QDialog::finished);
        // An empty path plays the user cancelling the file chooser. It has to be set before the
        // click, which opens the chooser and needs the answer at once.
        dialogs().choosePath(QString());
        source.PushBut->click();
        // Read before PushButton1 is pressed, so that only a close caused by the cancelled choice
        // would count.
        finished = !done.isEmpty();
        source.PushButton1->click();
        return source.result();
    });
    // The handler must be in place before this call, since the dialog runs modally inside it and
    // control comes back only when the dialog has ended.
    ZOR_FileL_Module::OSUPDATER();
    EXPECT_FALSE(finished) << "cancelled: the dialog stays";
    EXPECT_EQ(MIDI_Module::SYSEXSTR, QByteArray("kept"));
    EXPECT_TRUE(midi().sent().isEmpty());
}

TEST_F(OSUpdateWindows, AFileThatIsNoUpdateIsRefusedAndNothingIsSent)
{
    MIDI_Module::SYSEXSTR.clear();
    // A bank of program dumps as a librarian writes it.
    QByteArray bank;
    // Each dump is 300 bytes: five of header, the program number p, 293 data bytes and F7. Framing
    // and maker id are those of a good update, so the file has to be recognised by its message
    // type.
    for (int p = 0; p < 3; ++p)
        bank += hex("F0 01 27 02 00") + QByteArray(1, char(p)) + QByteArray(293, '\x11') + hex("F7");
    // Each row breaks a different rule, and the reported positions count from 1. The text file
    // fails on its first byte, N, which is 4E hex. The cut file begins properly, but only 200 of
    // its 300 bytes are left and the closing F7 is gone.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* problem;
    } files[] = {
        {"readme.syx", QByteArray("New in 2.1: faster\n"), "byte 1 (4E hex) does not start a system-exclusive message"},
        {"cut.syx", updateFile({300}).left(200), "the last message is cut short (the file does not end with F7)"},
        {"empty.syx", QByteArray(), "the file is empty"},
        {"other.syx", hex("F0 41 10 42 12 40 00 7F 00 41 F7"),
         "the message at byte 1 is from another maker (maker id 41 hex, not ZOR's 01)"},
        {"bank.syx", bank, "the message at byte 1 is a program dump of the Viviz Izirodir"},
    };
    // One handler tries all the files in the same dialog, which works only because a refusal
    // leaves it open for another choice.
    dialogs().onModal([&](QDialog& d) {
        auto& source = static_cast<ADOSUP&>(d);
        for (const auto& f : files) {
            dialogs().choosePath(writeFile(QString::fromLatin1(f.name), f.bytes));
            source.PushBut->click();
        }
        return 0;
    });
    ZOR_FileL_Module::OSUPDATER();
    const QStringList messages = dialogs().messages();
    // This has to be an ASSERT: the loop below indexes files by the position of the message and
    // would run past the table if there were more messages than files.
    ASSERT_EQ(messages.size(), int(std::size(files)));
    for (int k = 0; k < messages.size(); ++k)
        EXPECT_EQ(messages[k], QStringLiteral("This file is not an operating-system update: ")
                                   + QString::fromLatin1(files[k].problem)
                                   + QStringLiteral(".\n\nNothing has been sent. Choose the update file (.syx) "
                                                    "for the instrument."));
    // The source dialog accounts for one modal window. A second would mean that one of the files
    // got as far as the transmit window.
    int modals = 0;
    for (const auto& asked : dialogs().asked())
        modals += asked.kind == ScriptedDialogs::Asked::Modal;
    EXPECT_EQ(modals, 1) << "the transmit window never opened";
    EXPECT_TRUE(MIDI_Module::SYSEXSTR.isEmpty());
    EXPECT_TRUE(midi().sent().isEmpty());
}

TEST_F(OSUpdateWindows, AnUpdateReachesTheInstrumentByteForByteAndTheWindowCannotBeClosedMeanwhile)
{
    // The update's timers, the output's gaps and the instrument's clock run in
    // real time, as in the program.
    TestEnvironment::realTime(true);
    // Three messages of different lengths, 596 bytes together, so that a lost, merged or reordered
    // message shows up in the comparison at the end.
    const QByteArray file = updateFile({256, 40, 300});
    const QString path = writeFile(QStringLiteral("os.syx"), file);
    bool transmitted = false;
    // Handlers are used in the order the dialogs open. This one serves the source dialog; its
    // click on PushBut opens the transmit window, so the second handler runs from start to end
    // inside that click.
    dialogs().onModal([&](QDialog& d) {
        auto& source = static_cast<ADOSUP&>(d);
        dialogs().choosePath(path);
        QSignalSpy done(&source, &QDialog::finished);
        source.PushBut->click();
        EXPECT_EQ(done.size(), 1) << "the source dialog closes after the transmit window";
        return source.result();
    });
    dialogs().onModal([&](QDialog& d) {
        auto& up = static_cast<M_UP&>(d);
        EXPECT_EQ(up.windowTitle(), QStringLiteral("Raw sysex dumping utility."));
        EXPECT_EQ(up.size(), QSize(481, 101));
        EXPECT_EQ(up.StartCom->geometry(), QRect(364, 38, 75, 20));
        EXPECT_EQ(up.PushButton1->geometry(), QRect(277, 38, 75, 20));
        EXPECT_EQ(up.Stat->geometry(), QRect(43, 9, 396, 20));
        EXPECT_EQ(up.Stat->text(), QStringLiteral("---")) << "a file just read";
        EXPECT_TRUE(up.StartCom->isDefault());
        EXPECT_TRUE(picture(up).save(pngPath(QStringLiteral("os-update-ready.png"))));

        // The spy is set up before the start so that a finish at any moment of the transfer is
        // caught.
        QSignalSpy done(&up, &QDialog::finished);
        up.StartCom->click();
        EXPECT_FALSE(up.StartCom->isEnabled());
        EXPECT_TRUE(up.PushButton1->isHidden());
        EXPECT_EQ(up.PushButton1->text(), QStringLiteral("Exit"));
        EXPECT_EQ(up.Stat->text(), QStringLiteral("Transmitting OS... DO NOT TURN OFF POWER! "));
        EXPECT_TRUE(picture(up).save(pngPath(QStringLiteral("os-update-sending.png"))));

        // Neither the close button nor Escape ends it half-way.
        EXPECT_TRUE(QTest::qWaitFor([&] { return up.Sender.SentBytes() > 0; }, 2000));
        EXPECT_FALSE(up.close());
        QTest::keyClick(&up, Qt::Key_Escape);
        EXPECT_TRUE(done.isEmpty());

        // The wait keeps the event loop turning, which the update's timers need in order to go on.
        // It gives false if the window has not finished after ten seconds, and the assertion after
        // OSUPDATER then stops the test.
        transmitted = QTest::qWaitFor([&] { return !done.isEmpty(); }, 10000);
        EXPECT_EQ(up.result(), QDialog::Accepted);
        return up.result();
    });
    ZOR_FileL_Module::OSUPDATER();
    ASSERT_TRUE(transmitted);
    EXPECT_EQ(MIDI_Module::SYSEXSTR, file);
    EXPECT_EQ(OS_Update_Module::OSUPDATETYPE, 0);
    // The sent data is handed to the simulated instrument first; the checks below read what it has
    // received.
    synth.deliver();
    ASSERT_EQ(synth.sysex.size(), 4) << "three messages and the device inquiry";
    // The count above shows that the borders between messages were kept; joining the first three
    // shows that no byte was changed, added or lost.
    EXPECT_EQ(synth.sysex.mid(0, 3).join(), file);
    // This is the universal MIDI identity request, with 7F addressing every device.
    EXPECT_EQ(synth.sysex[3], hex("F0 7E 7F 06 01 F7"));
    // The times are in milliseconds and only a lower bound is checked, because real timers may
    // fire late but not early.
    EXPECT_GE(synth.sysexAt[1] - synth.sysexAt[0], 50) << "the pause after the first message";
    // 2050 is the 50 ms pause after the last message plus the 2000 ms before the inquiry.
    EXPECT_GE(synth.sysexAt[3] - synth.sysexAt[2], 2050) << "the device inquiry 2 s after the end";
    EXPECT_TRUE(window().StatC->text().startsWith(QStringLiteral(" ZOR - Vazur Avizoru")))
        << "the instrument answered the inquiry";
}

TEST_F(OSUpdateWindows, ResendingWithNothingLoadedSaysSoAndCloses)
{
    MIDI_Module::SYSEXSTR.clear();
    bool finished = false;
    dialogs().onModal([&](QDialog& d) {
        auto& source = static_cast<ADOSUP&>(d);
        QSignalSpy done(&source, &QDialog::finished);
        // The action is called directly with 1, which asks for the data already in the buffer to
        // be sent again. No path is queued, as this way does not open the file chooser.
        source.PushBut_Action(1);
        finished = !done.isEmpty();
        return 0;
    });
    ZOR_FileL_Module::OSUPDATER();
    EXPECT_EQ(dialogs().messages(), QStringList{QStringLiteral("Nothing loaded...")});
    EXPECT_TRUE(finished);
    // The type is 2 after a resend, where the test that reads a file ends with 0.
    EXPECT_EQ(OS_Update_Module::OSUPDATETYPE, 2);
    EXPECT_TRUE(midi().sent().isEmpty());
}

TEST_F(OSUpdateWindows, CancelBeforeStartSendsNothing)
{
    const QString path = writeFile(QStringLiteral("os.syx"), updateFile({20}));
    // The click returns only after the transmit window has closed, so the cancel in the second
    // handler happens while this one is still running.
    dialogs().onModal([&](QDialog& d) {
        dialogs().choosePath(path);
        static_cast<ADOSUP&>(d).PushBut->click();
        return 0;
    });
    dialogs().onModal([&](QDialog& d) {
        auto& up = static_cast<M_UP&>(d);
        QSignalSpy done(&up, &QDialog::finished);
        up.PushButton1->click();
        EXPECT_EQ(done.size(), 1);
        // Nothing is left to send later: no timer of the update runs.
        EXPECT_FALSE(up.Sender.Busy());
        // A timer pointer may be null, so it is tested before it is asked whether it is active.
        for (const QTimer* timer : {up.Sender.Timer1, up.Sender.TimerSlice, up.Sender.TimerWait, up.Sender.TimerE})
            EXPECT_FALSE(timer && timer->isActive());
        return 0;
    });
    ZOR_FileL_Module::OSUPDATER();
    // Pending deletions and queued events are run before the last check, so anything the cancelled
    // window had left behind would have had its chance to send.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(midi().sent().isEmpty());
}

} // namespace
