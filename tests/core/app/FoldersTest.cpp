// Where the data and preset files live, and the small helpers.

#include "DataFixture.h"

#include "core/app/App.h"
#include "core/app/Migration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/app/New_Fun_Module.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using fixture::readFile;

// PREFER_FOLDER and App::path_Preferences must agree and must follow ZUVOV_MODEL at each call,
// since one run asks for both models in turn. Both results end with a slash, which the tests below
// need when they append a bare file name.
TEST(Folders, DataAndPresetFilesLiveInTheModelsFolderOfThePreferencesFolder)
{
    const QString home = TestEnvironment::dataFolder() + QLatin1Char('/');
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    EXPECT_EQ(NewRejModule::PREFER_FOLDER(), home + QStringLiteral("Zozed ive/"));
    EXPECT_EQ(App::path_Preferences(), home + QStringLiteral("Zozed ive/"));
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_KEYBOARD;
    EXPECT_EQ(NewRejModule::PREFER_FOLDER(), home + QStringLiteral("Zuvov/"));
    EXPECT_EQ(App::path_Preferences(), home + QStringLiteral("Zuvov/"));
}

TEST(Folders, SavePreferCreatesTheFolderAndKeepsOnlyTheLastContent)
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    const QString file = NewRejModule::PREFER_FOLDER() + QStringLiteral("viruverizu2lib.ini");
    WholeFile::Status status;
    EXPECT_TRUE(NewRejModule::Load_PREFER(QStringLiteral("viruverizu2lib.ini"), &status).isEmpty());
    EXPECT_EQ(status, WholeFile::Status::Missing);
    // This check has to stand before the first save, because Save_PREFER is what creates the
    // folder.
    EXPECT_FALSE(QFileInfo::exists(NewRejModule::PREFER_FOLDER())) << "loading creates nothing";

    // The first content is 500 bytes and the second 6, so a save that wrote over the old file
    // without cutting it would leave 494 bytes of 'a' behind.
    ASSERT_TRUE(NewRejModule::Save_PREFER(QStringLiteral("viruverizu2lib.ini"), QByteArray(500, 'a')));
    ASSERT_TRUE(NewRejModule::Save_PREFER(QStringLiteral("viruverizu2lib.ini"), QByteArray("second")));
    EXPECT_EQ(readFile(file), QByteArray("second"));
    EXPECT_EQ(NewRejModule::Load_PREFER(QStringLiteral("viruverizu2lib.ini"), &status), QByteArray("second"));
    EXPECT_EQ(status, WholeFile::Status::Ok);
}

TEST(Folders, PresetFilesRoundTripAndTellAnUnreadableFileFromAMissingOne)
{
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_KEYBOARD;
    // A file that is not there gives a value of zero bytes. The empty optional is kept for
    // something that is there but cannot be read, as with the folder further down.
    std::optional<QByteArray> never = App::Preference_File_Load_Bin(QStringLiteral("soundPad.prfn"));
    ASSERT_TRUE(never.has_value());
    EXPECT_EQ(never->size(), 0);

    QByteArray preset;
    // The bytes run from 255 down to 0 at i = 255 and wrap to 255 again at i = 256, so every byte
    // value is in the preset, zero and line ends among them.
    for (int i = 0; i < 400; ++i)
        preset.append(char(255 - i));
    App::Preference_File_Save_Bin(QStringLiteral("soundGen.prfn"), preset);
    EXPECT_EQ(readFile(NewRejModule::PREFER_FOLDER() + QStringLiteral("soundGen.prfn")), preset);
    EXPECT_EQ(App::Preference_File_Load_Bin(QStringLiteral("soundGen.prfn")), preset);

    // A folder under the file's name exists but cannot be read as a file. The save that follows
    // has to fail without removing it.
    QDir().mkpath(NewRejModule::PREFER_FOLDER() + QStringLiteral("soundMorph.prfn"));
    EXPECT_FALSE(App::Preference_File_Load_Bin(QStringLiteral("soundMorph.prfn")).has_value());
    App::Preference_File_Save_Bin(QStringLiteral("soundMorph.prfn"), preset);
    EXPECT_TRUE(QFileInfo(NewRejModule::PREFER_FOLDER() + QStringLiteral("soundMorph.prfn")).isDir());
}

TEST(Helpers, AssertStringCutsOrFillsWithBlanks)
{
    EXPECT_EQ(New_Fun_Module::AssertString("abc", 5), QByteArray("abc  "));
    EXPECT_EQ(New_Fun_Module::AssertString("abcdefg", 5), QByteArray("abcde"));
    EXPECT_EQ(New_Fun_Module::AssertString("abcde", 5), QByteArray("abcde"));
    // The last letter takes two bytes in UTF-8, so a cut at 3 keeps only its first byte.
    EXPECT_EQ(New_Fun_Module::AssertString("ab\xC3\xA9", 3), QByteArray("ab\xC3")) << "counts bytes";
    EXPECT_EQ(New_Fun_Module::AssertString("", 100).size(), 100);
}

TEST(Helpers, AssertSizeTestsLowFirst)
{
    EXPECT_EQ(New_Fun_Module::AssertSize(-3, 0, 10), 0);
    EXPECT_EQ(New_Fun_Module::AssertSize(12, 0, 10), 10);
    EXPECT_EQ(New_Fun_Module::AssertSize(7, 0, 10), 7);
    // With crossed bounds the order of the tests shows: 3 is below the low bound 5, so 5 comes
    // back although it is above the high bound 1.
    EXPECT_EQ(New_Fun_Module::AssertSize(3, 5, 1), 5);
}

TEST(Helpers, GetFolderPathIsTheFullPathOfAnItem)
{
    EXPECT_EQ(Migration_Module::GetFolderPath(QFileInfo(QStringLiteral("y.m_b"))),
              QDir::currentPath() + QStringLiteral("/y.m_b"));
    // A QFileInfo without a file must give an empty path, not the current folder.
    EXPECT_EQ(Migration_Module::GetFolderPath(QFileInfo()), QString());
}
