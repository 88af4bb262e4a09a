// The MIDI settings file, read and written on real files in the test's own folder.

#include "core/app/Declaration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDI_Module.h"
#include "core/params/ModuleNew.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace MIDI_Module;

// The name is joined on directly, so app_App_Path has to end with a slash.
QString pathOf(const QString& name)
{
    return NewRejModule::app_App_Path() + name;
}

// A failed open ends only this helper, not the test that called it.
void writeFile(const QString& name, const QByteArray& contents)
{
    QFile f(pathOf(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contents);
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray readFile(const QString& name)
{
    QFile f(pathOf(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Starts each test on the desktop model with none of the three model files in place. The MIDI
// settings themselves are globals and are not reset here, so a test sets those it depends on,
// mostly through setSentinels.
class MidiSettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ReadWriteMIDI picks its file by this model, and for the desktop that is deviridad.ini.
        ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
        for (const char* name : {"deviridad.ini", "deviridadk.ini", "deviridadx.ini"}) {
            const QString path = pathOf(QString::fromLatin1(name));
            // A test may have left a file or a folder under the name. QFile::remove takes the file
            // and removeRecursively the folder, and each leaves the other kind alone.
            QFile::remove(path);
            QDir(path).removeRecursively();
        }
    }

    // Values no file would give, to see what a read leaves alone.
    static void setSentinels()
    {
        // The three numbers differ, as do the three names below, so a line read into the wrong
        // setting shows.
        MIDI_IN_NUMBER = 11;
        MIDI_OUT_NUMBER = 12;
        MIDI_KBD_NUMBER = 13;
        MIDI_IN_STRING = QStringLiteral("in");
        MIDI_KBD_STRING = QStringLiteral("kbd");
        MIDI_OUT_STRING = QStringLiteral("out");
        ClockOn = false;
        // RealTmCnt, VsysexOn and XP_ON get the opposite of what a blank line gives, so a read
        // that takes missing lines for blank ones shows in them.
        RealTmCnt = false;
        VsysexOn = true;
        Declarations::XP_ON = true;
    }
};

TEST_F(MidiSettingsFile, WritesTenLinesAndReadsThemBackUnchanged)
{
    // The numbers and the names are not in the same order in the file: the numbers go in, out,
    // keyboard, and the names go in, keyboard, out. The four switches follow as clock, real time,
    // sysex and XP_ON.
    MIDI_IN_NUMBER = -1;
    MIDI_OUT_NUMBER = 3;
    MIDI_KBD_NUMBER = 70;
    MIDI_IN_STRING = QStringLiteral("Zuvov Desk:Port 1 (ü) : 2");
    MIDI_KBD_STRING = QString::fromUtf8("Клавиши:Вход");
    MIDI_OUT_STRING = QString();
    ClockOn = true;
    RealTmCnt = false;
    VsysexOn = true;
    Declarations::XP_ON = true;
    Declaration_Module::ReadWriteMIDI(ReadWrite::Write);

    // Names are written as UTF-8. The empty output name still takes a line of its own, or the
    // switches after it would move up by one.
    EXPECT_EQ(readFile(QStringLiteral("deviridad.ini")),
              QByteArray("-1\n3\n70\nZuvov Desk:Port 1 (\xC3\xBC) : 2\n"
                         "\xD0\x9A\xD0\xBB\xD0\xB0\xD0\xB2\xD0\xB8\xD1\x88\xD0\xB8:\xD0\x92\xD1\x85\xD0\xBE\xD0\xB4\n"
                         "\non\noff\non\non\n"));

    setSentinels();
    Declaration_Module::ReadWriteMIDI(ReadWrite::Read);
    EXPECT_EQ(MIDI_IN_NUMBER, -1);
    EXPECT_EQ(MIDI_OUT_NUMBER, 3);
    EXPECT_EQ(MIDI_KBD_NUMBER, 70);
    EXPECT_EQ(MIDI_IN_STRING, QStringLiteral("Zuvov Desk:Port 1 (ü) : 2"));
    EXPECT_EQ(MIDI_KBD_STRING, QString::fromUtf8("Клавиши:Вход"));
    EXPECT_EQ(MIDI_OUT_STRING, QString());
    EXPECT_TRUE(ClockOn);
    EXPECT_FALSE(RealTmCnt);
    EXPECT_TRUE(VsysexOn);
    EXPECT_TRUE(Declarations::XP_ON);
}

TEST_F(MidiSettingsFile, EntriesHoldingLineEndsReadBackAsWrittenAndOlderFilesReadAsBefore)
{
    // Each entry is written and read back at the next start as it was, and
    // the lines after it stay in their places.
    const QString entries[] = {
        QStringLiteral("Desk:Port 1\r"),
        QStringLiteral("\rDesk\r\rPort\r\n"),
        QStringLiteral("Two\nLines"),
        QStringLiteral("\n"),
        QStringLiteral("Back\\slash \\r \\n \\\\"),
        // What the escape byte would read as on its own, and a letter whose
        // code is that byte's, each before the letters that follow it.
        QStringLiteral("\uFFFDr \u00FFn \uFFFD\r\u00FF\n"),
    };
    for (const QString& entry : entries) {
        SCOPED_TRACE(entry.toStdString());
        // The entry stands alone, before other text and after other text, so a line end in it is
        // tried at the end of a line as well as inside one.
        MIDI_IN_STRING = entry;
        MIDI_KBD_STRING = entry + QStringLiteral(" kbd");
        MIDI_OUT_STRING = QStringLiteral("out ") + entry;
        ClockOn = true;
        RealTmCnt = false;
        VsysexOn = true;
        Declarations::XP_ON = false;
        Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
        // Ten line ends whatever the entry holds: its own must be written in another form, or the
        // later lines would move down.
        EXPECT_EQ(readFile(QStringLiteral("deviridad.ini")).count('\n'), 10);

        setSentinels();
        ClockOn = false;
        Declaration_Module::ReadWriteMIDI(ReadWrite::Read);
        EXPECT_EQ(MIDI_IN_STRING, entry);
        EXPECT_EQ(MIDI_KBD_STRING, entry + QStringLiteral(" kbd"));
        EXPECT_EQ(MIDI_OUT_STRING, QStringLiteral("out ") + entry);
        EXPECT_TRUE(ClockOn);
        EXPECT_FALSE(RealTmCnt);
        EXPECT_TRUE(VsysexOn);
        EXPECT_FALSE(Declarations::XP_ON);
    }

    // A file written before reads as it did: backslashes and a carriage
    // return inside a line are the entry's own, one before the line end is
    // the line end's.
    writeFile(QStringLiteral("deviridad.ini"), "1\n2\n3\nA\\rB\\n\\\\\r\nIn\rside\nEnd\r\r\non\n");
    setSentinels();
    Declaration_Module::ReadWriteMIDI(ReadWrite::Read);
    // A backslash followed by a letter comes back as those two characters, not as a line end.
    EXPECT_EQ(MIDI_IN_STRING, QStringLiteral("A\\rB\\n\\\\"));
    EXPECT_EQ(MIDI_KBD_STRING, QStringLiteral("In\rside"));
    // The line ends in two carriage returns and a line feed. One carriage return goes with the
    // line feed and the other stays in the name.
    EXPECT_EQ(MIDI_OUT_STRING, QStringLiteral("End\r"));
    EXPECT_TRUE(ClockOn);
}

TEST_F(MidiSettingsFile, EachModelHasItsOwnFile)
{
    MIDI_IN_STRING = QStringLiteral("desk");
    Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_KEYBOARD;
    MIDI_IN_STRING = QStringLiteral("keys");
    Declaration_Module::ReadWriteMIDI(ReadWrite::Write);

    // Index 3 is the input name, the first line after the three numbers.
    EXPECT_EQ(readFile(QStringLiteral("deviridad.ini")).split('\n').value(3), "desk");
    EXPECT_EQ(readFile(QStringLiteral("deviridadk.ini")).split('\n').value(3), "keys");
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    // MIDI_IN_STRING still holds "keys" at this point, so "desk" can only come from the desktop
    // file.
    Declaration_Module::ReadWriteMIDI(ReadWrite::Read);
    EXPECT_EQ(MIDI_IN_STRING, QStringLiteral("desk"));
}

TEST_F(MidiSettingsFile, NoFileChangesNothing)
{
    setSentinels();
    Declaration_Module::ReadWriteMIDI(ReadWrite::Read);
    EXPECT_EQ(MIDI_IN_NUMBER, 11);
    EXPECT_EQ(MIDI_KBD_STRING, QStringLiteral("kbd"));
    // An empty real time line would switch this on and an empty sysex line would switch VsysexOn
    // off. Both stay as set, so a missing file is not taken for one with empty lines.
    EXPECT_FALSE(RealTmCnt);
    EXPECT_TRUE(VsysexOn);
    EXPECT_FALSE(QFile::exists(pathOf(QStringLiteral("deviridad.ini"))));
}

TEST_F(MidiSettingsFile, ShortFileReadsMissingLinesAsEmpty)
{
    // Two lines with carriage returns before the line feeds; the other eight settings have no line
    // at all and read as if theirs were empty.
    writeFile(QStringLiteral("deviridad.ini"), "4\r\n5\r\n");
    setSentinels();
    // Set after the sentinels, which switch it off, to show that a missing clock line does not
    // switch it off.
    ClockOn = true;
    Declaration_Module::ReadWriteMIDI(ReadWrite::Read);
    EXPECT_EQ(MIDI_IN_NUMBER, 4);
    EXPECT_EQ(MIDI_OUT_NUMBER, 5);
    EXPECT_EQ(MIDI_KBD_NUMBER, 0);
    EXPECT_EQ(MIDI_IN_STRING, QString());
    EXPECT_EQ(MIDI_OUT_STRING, QString());
    EXPECT_TRUE(ClockOn) << "clock thru is only ever switched on by its line";
    // Real time is on unless its line says "off", so a missing line switches it on. The two
    // settings below need "on" and go off without it.
    EXPECT_TRUE(RealTmCnt);
    EXPECT_FALSE(VsysexOn);
    EXPECT_FALSE(Declarations::XP_ON);
}

TEST_F(MidiSettingsFile, SwitchLinesIgnoreLetterCase)
{
    struct Case {
        const char* clock;
        const char* realTime;
        const char* sysex;
        const char* whole;
        bool clockOn, realTimeOn, sysexOn, wholeOn;
    };
    // Three rules are tried. "on" switches the clock on and no other text changes it; real time is
    // off only for "off"; sysex and XP_ON are on only for "on". The whole line must match, so "
    // on" with its blank counts as something else.
    const Case cases[] = {
        {"ON", "OfF", "On", "oN", true, false, true, true},
        {"off", "", "off", "off", false, true, false, false},
        {"yes", "maybe", " on", "1", false, true, false, false},
    };
    for (const Case& c : cases) {
        writeFile(QStringLiteral("deviridad.ini"), QByteArray("0\n0\n0\n\n\n\n") + c.clock + '\n' + c.realTime + '\n'
                                                       + c.sysex + '\n' + c.whole + '\n');
        // No line can switch the clock off, so it has to start off in each case. The others start
        // at the opposite of the wanted value, so a read that skipped them would fail.
        ClockOn = false;
        RealTmCnt = !c.realTimeOn;
        VsysexOn = !c.sysexOn;
        Declarations::XP_ON = !c.wholeOn;
        Declaration_Module::ReadWriteMIDI(ReadWrite::Read);
        EXPECT_EQ(ClockOn, c.clockOn) << c.clock;
        EXPECT_EQ(RealTmCnt, c.realTimeOn) << c.realTime;
        EXPECT_EQ(VsysexOn, c.sysexOn) << c.sysex;
        EXPECT_EQ(Declarations::XP_ON, c.wholeOn) << c.whole;
    }
}

TEST_F(MidiSettingsFile, NumbersAreTheLeadingDigitsSaturated)
{
    // Leading blanks and a sign are accepted, and the fraction is dropped, so "-3.7" gives -3. A
    // leading zero does not mean octal: "037" is 37. Numbers beyond the type end at its limits
    // instead of wrapping.
    const struct {
        const char* line;
        long long value;
    } cases[] = {
        {"12.9", 12},
        {"-3.7", -3},
        {"037", 37},
        {"7 apples", 7},
        {"  -2", -2},
        {"abc", 0},
        {"", 0},
        {"99999999999999999999999", std::numeric_limits<long long>::max()},
        {"-9223372036854775808", std::numeric_limits<long long>::min()},
        {"-99999999999999999999999", std::numeric_limits<long long>::min()},
    };
    for (const auto& c : cases) {
        writeFile(QStringLiteral("deviridad.ini"), QByteArray(c.line) + "\n\n" + c.line + "\n");
        Declaration_Module::ReadWriteMIDI(ReadWrite::Read);
        EXPECT_EQ(MIDI_IN_NUMBER, c.value) << c.line;
        EXPECT_EQ(MIDI_KBD_NUMBER, c.value) << c.line;
    }
}

TEST_F(MidiSettingsFile, MoreLinesThanTheTableHoldsGiveNoValue)
{
    QByteArray lines = "5\n6\n7\nin\nkbd\nout\non\noff\non\non\n";
    // i runs from 10 to 40 and adds 31 lines to the ten settings, 41 in all. The write further
    // down adds one more and passes the limit.
    for (int i = 10; i < 41; ++i)
        lines += "x\n";
    writeFile(QStringLiteral("deviridad.ini"), lines);
    setSentinels();
    Declaration_Module::ReadWriteMIDI(ReadWrite::Read);
    EXPECT_EQ(MIDI_IN_NUMBER, 5) << "41 lines are still read";

    writeFile(QStringLiteral("deviridad.ini"), lines + "x\n");
    setSentinels();
    Declaration_Module::ReadWriteMIDI(ReadWrite::Read);
    EXPECT_EQ(MIDI_IN_NUMBER, 11);
    EXPECT_EQ(MIDI_IN_STRING, QStringLiteral("in"));
    EXPECT_FALSE(ClockOn);
}

TEST_F(MidiSettingsFile, AnOverlongFileIsToldOnceAndKeptBesideItselfAtTheFirstSave)
{
    QByteArray overlong = "5\n6\n7\nin\nkbd\nout\non\noff\non\non\n";
    // The ten settings and 32 more lines make 42, one above what is accepted.
    for (int i = 10; i < 42; ++i)
        overlong += "x\n";
    writeFile(QStringLiteral("deviridad.ini"), overlong);
    Declaration_Module::ReadWriteMIDI(ReadWrite::Read);
    // Reading alone moves nothing, so this second read meets the same overlong file and has to
    // stay silent about it.
    Declaration_Module::ReadWriteMIDI(ReadWrite::Read);
    ASSERT_EQ(TestEnvironment::dialogs().messages().size(), 1) << "told once";
    const QString message = TestEnvironment::dialogs().messages()[0];
    EXPECT_TRUE(message.contains(QStringLiteral("\"deviridad.ini.unreadable\""))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(pathOf(QStringLiteral("deviridad.ini"))));

    MIDI_IN_NUMBER = 3;
    Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
    // The old file is kept whole, with the lines beyond the limit.
    EXPECT_EQ(readFile(QStringLiteral("deviridad.ini.unreadable")), overlong);
    EXPECT_TRUE(readFile(QStringLiteral("deviridad.ini")).startsWith("3\n"));
    // By now the file is a good one, so this write must replace it without keeping a copy.
    Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
    EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("deviridad.ini.unreadable-2")))) << "kept once";
    EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1);
}

TEST_F(MidiSettingsFile, RewriteReplacesTheWholeFile)
{
    // The old content is far longer than the new, so a write that did not cut the file would leave
    // its tail behind.
    writeFile(QStringLiteral("deviridad.ini"), QByteArray(2000, 'z') + "\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n");
    MIDI_IN_NUMBER = 1;
    MIDI_OUT_NUMBER = 2;
    MIDI_KBD_NUMBER = -1;
    MIDI_IN_STRING = MIDI_KBD_STRING = MIDI_OUT_STRING = QString();
    ClockOn = RealTmCnt = VsysexOn = Declarations::XP_ON = false;
    Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
    EXPECT_EQ(readFile(QStringLiteral("deviridad.ini")), QByteArray("1\n2\n-1\n\n\n\noff\noff\noff\noff\n"));
}

TEST_F(MidiSettingsFile, AFolderInTheFilesPlaceIsToldOnceAndLeftAsItIs)
{
    const QString path = pathOf(QStringLiteral("deviridad.ini"));
    ASSERT_TRUE(QDir().mkpath(path));
    // These values also serve the end of the test: the reads fail and leave them alone, so they
    // are what gets written once the folder is gone.
    setSentinels();
    Declaration_Module::ReadWriteMIDI(ReadWrite::Read);
    Declaration_Module::ReadWriteMIDI(ReadWrite::Read);
    EXPECT_EQ(MIDI_IN_NUMBER, 11);
    ASSERT_EQ(TestEnvironment::dialogs().messages().size(), 1) << "told once";
    const QString message = TestEnvironment::dialogs().messages()[0];
    EXPECT_TRUE(message.startsWith(QStringLiteral("The MIDI settings file could not be read"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("A folder stands in the file's place.")));

    // The folder is the user's: it stays, and the save says nothing again.
    Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1);

    // Moved away before the quit, the file is written.
    ASSERT_TRUE(QDir(path).removeRecursively());
    // The notice at the read silences later dialogs but not the saving itself. Each write tries
    // again, and this one goes through.
    Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
    EXPECT_TRUE(readFile(QStringLiteral("deviridad.ini")).startsWith("11\n12\n13\nin\nkbd\nout\n"));

    // The other model's file is written as usual.
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_KEYBOARD;
    Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
    // The folder stood only in the place of the desktop file, so the keyboard file gets its ten
    // lines without a notice.
    EXPECT_EQ(readFile(QStringLiteral("deviridadk.ini")).count('\n'), 10);
    EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1);
}

} // namespace
