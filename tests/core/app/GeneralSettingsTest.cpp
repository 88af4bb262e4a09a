#include "core/app/Declaration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/midi/Declarations.h"
#include "core/midi/MIDI_Module.h"
#include "core/params/ModuleNew.h"
#include "core/performance/Key_Piano_Module.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace {

QString iniPath()
{
    return NewRejModule::app_App_Path() + QStringLiteral("zizadeze.ini");
}

// A failed ASSERT_TRUE leaves only this helper, and the calling test goes on. The file is closed
// when f goes out of scope, so its bytes are on disk before the next read.
void putFile(const QByteArray& bytes)
{
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing file and an empty one both give an empty array here, so tests that must tell them
// apart ask QFile::exists.
QByteArray fileBytes()
{
    QFile f(iniPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A 50-line file with the given lines set.
QByteArray iniWith(const QMap<int, QByteArray>& set)
{
    QByteArray out;
    // QMap::value gives an empty array for a line that is not in the map, so it becomes a bare
    // line end and the set lines keep their numbers.
    for (int n = 0; n < 50; ++n)
        out += set.value(n) + '\n';
    return out;
}

void readIni() { Declaration_Module::ReadWriteIni(ReadWrite::Read); }
void writeIni() { Declaration_Module::ReadWriteIni(ReadWrite::Write); }

} // namespace

TEST(GeneralSettingsFile, ReadingAndRewritingKeepsEveryLineAndNormalisesNumbers)
{
    // Kept lines carry any bytes, UTF-8 or not; numbers come back in plain form.
    const QByteArray kept0 = "first kept line \xC3\xA9";
    const QByteArray kept1 = "\xFF\xFE raw bytes";
    const QByteArray cubase = "/path/with blanks/Zuv\xC3\xB6v.txt";
    QByteArray input = iniWith({{0, kept0}, {1, kept1}, {2, "3"}, {3, "-1"}, {4, "2.5"}, {7, "junk"},
                                {29, "09"}, {30, cubase}, {31, "cake"}, {32, "100"}, {33, "junk"},
                                {48, "forty-eight"}, {49, "037"}});
    putFile(input);
    readIni();
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 37);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 9);
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 100);
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 3);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 2);
    EXPECT_EQ(Declaration_Module::CubasePatchFileName, cubase);

    writeIni();
    const QByteArray expected = iniWith({{0, kept0}, {1, kept1}, {2, "3"}, {3, "-1"}, {4, "2"}, {29, "9"},
                                         {30, cubase}, {31, "cake"}, {32, "100"}, {48, "forty-eight"},
                                         {49, "37"}});
    EXPECT_EQ(fileBytes(), expected);

    // A file the program wrote comes back byte for byte.
    readIni();
    writeIni();
    EXPECT_EQ(fileBytes(), expected);
}

TEST(GeneralSettingsFile, MissingFileChangesNothingAndEmptyFileZeroesAllButTheVelocity)
{
    Key_Piano_Module::MIDIVolume = 100;
    // 5 differs from the 0 that an empty file gives, so the two halves of the test tell a channel
    // left alone from one that was zeroed.
    Key_Piano_Module::MIDI_CH = 5;
    readIni();
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 0);
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 100);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 5);
    EXPECT_FALSE(QFile::exists(iniPath())) << "reading creates nothing";

    putFile("");
    readIni();
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 0);
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 100) << "no velocity number: the usual velocity";
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 0);
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 0);
    EXPECT_TRUE(Declarations::sss[0].isEmpty());
}

TEST(GeneralSettingsFile, ModelLineIsTheNumberItBeginsWith)
{
    // The number ends at the first character that cannot continue it, so "39abc" gives 39 and
    // "37.0" gives 37. A line that begins with no digit gives 0.
    const struct {
        const char* line;
        long long model;
    } cases[] = {{"39abc", 39}, {"letters", 0}, {"41", 41}, {"37.0", 37}};
    for (const auto& c : cases) {
        putFile(iniWith({{49, c.line}}));
        readIni();
        EXPECT_EQ(ModuleNew::ZUVOV_MODEL, c.model) << c.line;
    }
}

TEST(GeneralSettingsFile, ChannelAndVelocityAreBoundedToMidiValuesAndAVelocityWithoutANumberIs100)
{
    // Channels are held to 0..15 and velocities to 0..127, and a number too long for the type ends
    // at the upper bound instead of wrapping. " 0" is a number after a blank, so it stays 0, while
    // an empty line or "loud" holds none and gives 100.
    const struct {
        const char* channel;
        const char* velocity;
        long long wantChannel;
        long long wantVelocity;
    } cases[] = {
        {"16", "128", 15, 127},
        {"-3", "-1", 0, 0},
        {"99999999999999999999999", "99999999999999999999999", 15, 127},
        {"15", "127", 15, 127},
        {"3", "", 3, 100},
        {"3", "loud", 3, 100},
        {"3", " 0", 3, 0},
    };
    for (const auto& c : cases) {
        putFile(iniWith({{29, c.channel}, {32, c.velocity}, {49, "37"}}));
        readIni();
        EXPECT_EQ(Key_Piano_Module::MIDI_CH, c.wantChannel) << c.channel;
        EXPECT_EQ(Key_Piano_Module::MIDIVolume, c.wantVelocity) << c.velocity;
    }
}

TEST(GeneralSettingsFile, AFolderInTheFilesPlaceIsToldAndNeverReplaced)
{
    ASSERT_TRUE(QDir().mkpath(iniPath()));
    readIni();
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 0);
    ASSERT_EQ(TestEnvironment::dialogs().messages().size(), 1);
    EXPECT_TRUE(TestEnvironment::dialogs().messages()[0].contains(QStringLiteral("A folder stands in the file's place.")));
    // A folder is not moved aside, so the notice must not promise a kept copy.
    EXPECT_FALSE(TestEnvironment::dialogs().messages()[0].contains(QStringLiteral(".unreadable")));
    ModuleNew::ZUVOV_MODEL = 39;
    writeIni();
    // StoreNextModel sets the model for the next start and leaves ZUVOV_MODEL at 39. Its write
    // fails here without a second dialog, as the read has already told of the folder.
    Declaration_Module::StoreNextModel(37);
    EXPECT_TRUE(QFileInfo(iniPath()).isDir());
    EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1) << "the notice said nothing is saved there";
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 39) << "the choice stays for the run";

    // Moved away, the next save writes the file.
    ASSERT_TRUE(QDir(iniPath()).removeRecursively());
    // This write puts 37 in the model line, not the 39 in ZUVOV_MODEL: the number given to
    // StoreNextModel outlives the save that could not be made.
    writeIni();
    EXPECT_TRUE(fileBytes().contains("\n37\n"));

    // A folder that comes in the file's place later is told when a save fails.
    ASSERT_TRUE(QFile::remove(iniPath()));
    ASSERT_TRUE(QDir().mkpath(iniPath()));
    // No read has told of this new folder, so the failed save has to do it.
    writeIni();
    EXPECT_TRUE(TestEnvironment::dialogs().messages().last().contains(QStringLiteral("zizadeze.ini (general settings)")))
        << "the failed save is told";
}

TEST(GeneralSettingsFile, AnOverlongOrUnreadableFileIsToldOnceAndKeptBesideItselfAtTheFirstWrite)
{
    QByteArray overlong = iniWith({{29, "4"}, {49, "39"}});
    for (int n = 0; n < 60; ++n)
        overlong += "extra\n";
    const QString kept = iniPath() + QStringLiteral(".unreadable");
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"more lines than the reader keeps", [&] { putFile(overlong); }},
        {"a link that leads to itself", [] { QFile::link(iniPath(), iniPath()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before leaves a new settings file and a kept one. Both must go, as QFile::link
        // does not replace an existing file and an old kept file would push the next one to
        // another name.
        QFile::remove(iniPath());
        QFile::remove(kept);
        c.make();
        // Noted before the write, because afterwards a plain file stands at this path. The kept
        // entry has to be the link itself.
        const bool link = QFileInfo(iniPath()).isSymLink();
        TestEnvironment::dialogs().clear();
        ModuleNew::ZUVOV_MODEL = 0;
        Key_Piano_Module::MIDI_CH = 0;
        readIni();
        readIni();
        EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 0) << "no value is taken from a damaged file";
        EXPECT_EQ(Key_Piano_Module::MIDI_CH, 0);
        ASSERT_EQ(TestEnvironment::dialogs().messages().size(), 1) << "told once";
        EXPECT_TRUE(TestEnvironment::dialogs().messages()[0].contains(QStringLiteral("\"zizadeze.ini.unreadable\"")));

        ModuleNew::ZUVOV_MODEL = 37;
        writeIni();
        EXPECT_EQ(QFileInfo(kept).isSymLink(), link);
        // A link that leads to itself has no content to measure, so only the overlong file is
        // compared by size.
        if (!link) {
            EXPECT_EQ(QFile(kept).size(), overlong.size());
        }
        readIni();
        EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 37) << "the answer is in a new file";
        // The second write finds a good file and must not move that one aside too.
        writeIni();
        EXPECT_FALSE(QFileInfo::exists(kept + QStringLiteral("-2"))) << "kept once";
        EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1);
    }
}

TEST(GeneralSettingsFile, AFileOfExactly101LinesIsRead)
{
    QByteArray full = iniWith({{49, "39"}});
    // n runs from 50 to 100 and adds 51 lines to the 50, which makes 101.
    for (int n = 50; n < 101; ++n)
        full += "more\n";
    putFile(full);
    readIni();
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 39);
}
