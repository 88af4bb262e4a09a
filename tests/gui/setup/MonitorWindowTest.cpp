// The MIDI monitor: fed while Declarations::Debugon is set, it shows each
// received packet as a "REC (" line and each edit-buffer dump built as a
// "TRN (" line; the other print routines add plain text that the next tagged
// line removes from view; "Copy" and "Clear" act on the tagged lines; the log
// keeps about a megabyte, in view too.

#include "SetupWindowFixture.h"

#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "setup/Debug.h"
#include "support/gui/Shots.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class MonitorWindow : public MidiFixture {
protected:
    // Switches the flag off so a later test does not start with the monitor being fed.
    void TearDown() override
    {
        Declarations::Debugon = false;
        // exists() is asked first because instance() creates the window when there is none, so
        // calling it blindly would build one just to delete it.
        if (Debug::exists())
            delete &Debug::instance();
    }
    static QString view()
    {
        // The refresh is forced before reading, so a test sees what has been printed so far and
        // does not depend on when the window would repaint its text itself.
        Debug::instance().UpdateView();
        return Debug::instance().Text1->toPlainText();
    }
    static QString pngPath(const QString& name)
    {
        return shots::file(name);
    }
};

TEST_F(MonitorWindow, IsFedOnlyWhileDebugonIsSet)
{
    // With the flag off, one packet is received and one dump is built, so both feeding paths are
    // tried before checking that no window came into being.
    MIDI_Module::SysexFilter(hex("B0 07 64"));
    ZZZZZ::Format_MH_Program_Edit(*Declaration_Module::EVL_EDIT);
    EXPECT_FALSE(Debug::exists()) << "never created in normal use";

    Declarations::Debugon = true;
    MIDI_Module::SysexFilter(hex("B0 07 64"));
    ASSERT_TRUE(Debug::exists());
    Debug& monitor = Debug::instance();
    EXPECT_TRUE(monitor.isVisible()) << "the first line opens it";
    EXPECT_EQ(monitor.windowTitle(), QStringLiteral("Debug"));
    EXPECT_EQ(monitor.size(), QSize(491, 300));
    EXPECT_EQ(monitor.Text1->geometry(), QRect(12, 8, 374, 272));
    EXPECT_EQ(monitor.BevelButton1->geometry(), QRect(405, 22, 60, 22));
    EXPECT_EQ(monitor.BevelButton2->geometry(), QRect(405, 56, 60, 22));
    // Building the dump is itself what prints the second line; nothing is sent here. The 298 in
    // that line is the size of the returned bytes.
    const QByteArray dump = ZZZZZ::Format_MH_Program_Edit(*Declaration_Module::EVL_EDIT);
    ASSERT_EQ(dump.size(), 298);
    // Bytes print as hex without a leading zero, so 07 becomes "7". The first four bytes of the
    // dump are spelled out and HexDump gives the rest. The log ends its lines with CR LF, while
    // the view, read back as plain text, has a bare LF.
    EXPECT_EQ(monitor.DebStr(), QStringLiteral("REC (3) B0 7 64 \r\nTRN (298) F0 1 25 3 ") + MonitorLog::HexDump(dump.mid(4))
                                    + QStringLiteral("\r\n"));
    EXPECT_TRUE(view().startsWith(QStringLiteral("REC (3) B0 7 64 \nTRN (298) F0 1 25 3 ")));
    EXPECT_TRUE(monitor.grab().save(pngPath(QStringLiteral("midi-monitor.png"))));
}

TEST_F(MonitorWindow, ThePlainPrintsAppendAndTheNextTaggedLineShowsOnlyTheLog)
{
    Debug& monitor = Debug::instance();
    // An empty packet still gets its tagged line, with a count of 0 and no bytes.
    monitor.PrintXS({});
    EXPECT_EQ(view(), QStringLiteral("TRN (0) \n"));
    monitor.PrintX(hex("90 3C 40"));
    // The limit shortens only the bytes shown: the line still says (3) but lists two of them.
    monitor.PrintXL(hex("90 3C 40"), 2);
    monitor.PrintC(0xB0, 7, 100);
    monitor.PrintS(QStringLiteral("hello"));
    // PrintIL puts a space in front of the number and no line end after it, so 5 and -12 end up on
    // one line.
    monitor.PrintIL(5);
    monitor.PrintIL(-12);
    EXPECT_EQ(view(), QStringLiteral("TRN (0) \n(3) 90 3C 40 \n(3) 90 3C \nB0 7 64\nhello\n 5 -12"));
    // Print and PrintI write to two places: the window title takes the latest text, and the view
    // gets it as a line.
    monitor.Print(QStringLiteral("title text"));
    EXPECT_EQ(monitor.windowTitle(), QStringLiteral("title text"));
    monitor.PrintI(42);
    EXPECT_EQ(monitor.windowTitle(), QStringLiteral("42"));
    EXPECT_TRUE(view().endsWith(QStringLiteral("title text\n42\n")));

    // A tagged line rebuilds the view from the log, which drops everything the plain prints added.
    // The title is left as it was.
    monitor.PrintXR(hex("F0 F7"));
    EXPECT_EQ(view(), QStringLiteral("TRN (0) \nREC (2) F0 F7 \n")) << "only the tagged lines stay in view";
    EXPECT_EQ(monitor.windowTitle(), QStringLiteral("42"));

    // Text the user typed goes the same way.
    monitor.Text1->moveCursor(QTextCursor::End);
    QTest::keyClicks(monitor.Text1, QStringLiteral("note"));
    EXPECT_TRUE(view().endsWith(QStringLiteral("note")));
    monitor.PrintXS(hex("C0 05"));
    EXPECT_EQ(view(), QStringLiteral("TRN (0) \nREC (2) F0 F7 \nTRN (2) C0 5 \n"));
}

TEST_F(MonitorWindow, CopyTakesTheTaggedLinesAndClearEmptiesBoth)
{
    // Nothing tagged has been printed yet, so the first Copy has an empty log to work on although
    // the view shows text.
    Debug& monitor = Debug::instance();
    monitor.PrintS(QStringLiteral("untagged"));
    monitor.BevelButton1->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString()) << "only tagged lines are copied";
    monitor.PrintXR(hex("B0 07 64"));
    monitor.PrintS(QStringLiteral("untagged"));
    monitor.BevelButton1->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("REC (3) B0 7 64 \r\n"));
    monitor.BevelButton2->click();
    EXPECT_EQ(view(), QString());
    EXPECT_EQ(monitor.DebStr(), QString());

    // Closed, it forgets: the next line starts a new, empty window.
    monitor.PrintXR(hex("F8"));
    monitor.close();
    // Closing only posts the deletion, and no event loop runs here, so it is carried out by hand.
    // From this point the monitor reference is dangling, which is why the next lines go through
    // Debug::instance() again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Debug::exists());
    Debug::instance().PrintXR(hex("FA"));
    EXPECT_EQ(Debug::instance().DebStr(), QStringLiteral("REC (1) FA \r\n"));
}

TEST_F(MonitorWindow, TheViewKeepsTheLastMegabyteAsTheLogDoes)
{
    Debug& monitor = Debug::instance();
    const QByteArray message(1000, char(0x41));
    for (int k = 0; k < 400; ++k) {
        // The first two bytes number the message so that each line differs: k = 399 gives 399 & 7F
        // hex = F and 399 >> 7 = 3, the "F 3" expected in the last line. With 998 times "41 " a
        // line is about 3010 characters, so 400 of them make some 1.2 million and force the log to
        // drop its oldest lines.
        QByteArray numbered = message;
        numbered[0] = char(k & 0x7F);
        numbered[1] = char(k >> 7);
        monitor.PrintXS(numbered);
    }
    const MonitorLog::Log& log = monitor.log();
    EXPECT_LE(log.Size(), MonitorLog::Log::CAP);
    EXPECT_LT(log.LineCount(), 400);
    QString shown = view();
    // Line ends are brought to the log's CR LF form so the two texts can be compared whole.
    shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    EXPECT_EQ(shown, monitor.DebStr()) << "the view drops what the log drops";
    EXPECT_TRUE(monitor.DebStr().endsWith(QStringLiteral("TRN (1000) F 3 ") + QStringLiteral("41 ").repeated(998)
                                          + QStringLiteral("\r\n")));
}

} // namespace
