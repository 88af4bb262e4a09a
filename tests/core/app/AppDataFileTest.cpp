// The application data file: bank memory kept from one run to the next, and
// the factory banks when there is no usable file.

#include "DataFixture.h"

#include "core/app/Declaration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/app/ZOR_FileL_Module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>

using namespace ZOR_FileL_Module;
using fixture::block;
using fixture::slot;

namespace {

// Each model's factory banks get a seed of their own, different from the seeds 3 to 9 used for
// saved banks, so a check can tell where the banks came from.
constexpr int DESKTOP_FACTORY = 21;
constexpr int KEYBOARD_FACTORY = 22;

// Plays the end of one run and the start of the next: PreSave_App writes bank memory to
// dataFile(), and startUp reads that file back. Tests refill the memory with another seed in
// between, so that banks merely left in memory cannot pass for loaded ones.
class AppDataFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::installFactoryBanks(fixture::allBanksFile(fixture::allBanks(DESKTOP_FACTORY)),
                                     fixture::allBanksFile(fixture::allBanks(KEYBOARD_FACTORY)));
        // The model is a global that some tests switch, so each test sets it back.
        ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    }

    // Worked out on each call, because the file name follows the current model.
    static QString dataFile() { return NewRejModule::PREFER_FOLDER() + Declaration_Module::Data_File_Name(); }

    static void startUp() { PreLoad_App(NewRejModule::Load_PREFER(Declaration_Module::Data_File_Name())); }

    // Compares the 384 programs of banks 0 to 2, the ones the data file holds.
    static bool banksHold(int seed)
    {
        for (int b = 0; b < 3; ++b)
            for (int p = 0; p < 128; ++p)
                if (slot(b, p) != block(b, p, seed))
                    return false;
        return true;
    }
};

} // namespace

TEST_F(AppDataFile, FirstStartTakesTheModelsFactoryBanks)
{
    startUp();
    EXPECT_TRUE(banksHold(DESKTOP_FACTORY));
    for (int b = 3; b <= 7; ++b)
        ASSERT_TRUE(Declaration_Module::ZUV_PROG[b][127]) << "every slot of banks 0 to 7 holds a program";
    // Bank 8 lies outside the banks that start-up fills.
    EXPECT_FALSE(Declaration_Module::ZUV_PROG[8][0]);
    // A missing file is normal on a first start, so the user is told nothing.
    EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty());

    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_KEYBOARD;
    startUp();
    EXPECT_TRUE(banksHold(KEYBOARD_FACTORY));
}

TEST_F(AppDataFile, BanksAtQuitAreTheBanksOfTheNextStart)
{
    fixture::fillBankMemory(3);
    PreSave_App();
    const QByteArray written = fixture::readFile(dataFile());
    // 3 banks of 128 programs of 256 bytes make 98304; the markers around them add 26.
    ASSERT_EQ(written.size(), 98330);
    EXPECT_EQ(written, fixture::allBanksFile(fixture::allBanks(3)));

    fixture::fillBankMemory(4);
    startUp();
    EXPECT_TRUE(banksHold(3));

    // The other model keeps its own file.
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_KEYBOARD;
    // No keyboard file exists yet, so its factory banks must come up, not the desktop banks just
    // saved.
    startUp();
    EXPECT_TRUE(banksHold(KEYBOARD_FACTORY));
    fixture::fillBankMemory(5);
    PreSave_App();
    // The path is spelled out because dataFile() now names the keyboard's file. The keyboard's
    // save must not have touched the desktop's.
    EXPECT_EQ(fixture::readFile(NewRejModule::app_Pref_Path() + QStringLiteral("Zozed ive/zuvovsa_dsk.dat")),
              written);
}

// The name lies inside the section, at 10 * 256 + 184 = 2744, so a reader that stopped at the
// first thing resembling the end marker would lose the programs after it.
TEST_F(AppDataFile, AProgramNamedLikeTheEndMarkerComesBackWithEveryOther)
{
    fixture::fillBankMemory(3);
    Declaration_Module::ZUV_PROG[0][10]->SetName("< Zuvov  Data");
    QList<QByteArray> saved;
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < 128; ++p)
            saved << slot(b, p);
    // The expected blocks were collected after the renaming, since banksHold knows only the seeded
    // names.
    PreSave_App();

    fixture::fillBankMemory(4);
    startUp();
    // Counting the matches makes a failure show how many programs survived.
    int same = 0;
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < 128; ++p)
            same += slot(b, p) == saved[b * 128 + p];
    EXPECT_EQ(same, 384);
}

TEST_F(AppDataFile, ContentThatIsNotAUsableFileGivesTheFactoryBanks)
{
    // Where factory is false, the banks of seed 6 must load: text before the start marker is
    // skipped, and bytes beyond the third bank are ignored. A section of 1000 bytes is still too
    // short to use; the next test shows that 1001 is enough.
    const QByteArray saved = fixture::allBanks(6);
    const struct {
        const char* what;
        QByteArray content;
        bool factory;
    } cases[] = {
        {"99 bytes", fixture::allBanksFile(QByteArray(73, 'x')), true},
        {"no markers", QByteArray(5000, 'x'), true},
        {"section of 1000 bytes", fixture::allBanksFile(saved.left(1000)), true},
        {"leading text", "some text" + fixture::allBanksFile(saved), false},
        {"section longer than three banks", fixture::allBanksFile(saved + QByteArray(4000, 'z')), false},
    };
    for (const auto& c : cases) {
        PreLoad_App(c.content);
        EXPECT_TRUE(banksHold(c.factory ? DESKTOP_FACTORY : 6)) << c.what;
    }
}

TEST_F(AppDataFile, ACutSectionKeepsItsWholeProgramsAndTakesTheRestFromTheFactory)
{
    // 1001 bytes hold three whole programs (768 bytes) and 233 bytes of the fourth, so slots 0 to
    // 2 come from the file and slot 3 on from the factory.
    PreLoad_App(fixture::allBanksFile(fixture::allBanks(7).left(1001)));
    EXPECT_EQ(slot(0, 0), block(0, 0, 7));
    EXPECT_EQ(slot(0, 2), block(0, 2, 7));
    EXPECT_EQ(slot(0, 3), block(0, 3, DESKTOP_FACTORY)) << "the program the section's end cuts";
    EXPECT_EQ(slot(2, 127), block(2, 127, DESKTOP_FACTORY));
}

// Start-up only announces the kept copy; the first save makes it, before new banks take the file's
// place. A cut section counts as well, although its whole programs load: 40000 bytes are 156
// programs and 64 bytes of the next.
TEST_F(AppDataFile, AFileThatCouldNotBeReadIsKeptBesideItselfBeforeTheFirstSave)
{
    const QString kept = dataFile() + QStringLiteral(".unreadable");
    const struct {
        const char* what;
        QByteArray content;
    } cases[] = {
        {"no markers", QByteArray(5000, 'x')},
        {"a short file", QByteArray(50, 'x')},
        {"a cut section", fixture::allBanksFile(fixture::allBanks(6).left(40000))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A kept file from the case before would push this one to another name, as the end of this
        // test shows.
        QFile::remove(kept);
        TestEnvironment::dialogs().clear();
        ASSERT_TRUE(QDir().mkpath(NewRejModule::PREFER_FOLDER()));
        fixture::writeFile(dataFile(), c.content);
        startUp();
        ASSERT_EQ(TestEnvironment::dialogs().messages().size(), 1);
        const QString message = TestEnvironment::dialogs().messages().first();
        EXPECT_TRUE(message.contains(QStringLiteral("\"zuvovsa_dsk.dat.unreadable\""))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(dataFile()));

        fixture::fillBankMemory(7);
        PreSave_App();
        EXPECT_TRUE(fixture::readFile(kept) == c.content) << "the old file is kept";
        EXPECT_TRUE(fixture::readFile(dataFile()) == fixture::allBanksFile(fixture::allBanks(7)));
        // The file now holds good banks, so a second save must neither keep it aside nor replace
        // the copy already kept.
        PreSave_App();
        EXPECT_TRUE(fixture::readFile(kept) == c.content) << "kept once";
        // Just the data file and its kept copy: no second copy and no temporary file remains.
        EXPECT_EQ(QDir(NewRejModule::PREFER_FOLDER()).entryList(QDir::Files).size(), 2);
        EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1) << "told once";
    }

    // Something that cannot be read at all stands where the file belongs; by
    // quit time it is a file again, and a kept file of an earlier run is there.
    QFile::remove(dataFile());
    // A folder makes the read fail at start-up. What counts at quit is what stands there then: a
    // real file, which must be kept too.
    QDir().mkpath(dataFile());
    startUp();
    EXPECT_TRUE(banksHold(DESKTOP_FACTORY));
    QDir().rmdir(dataFile());
    fixture::writeFile(dataFile(), "the user's banks");
    fixture::fillBankMemory(8);
    PreSave_App();
    // The kept file of the last case still has the plain name, so this one gets "-2" and neither
    // is lost.
    EXPECT_EQ(fixture::readFile(kept + QStringLiteral("-2")), QByteArray("the user's banks"));
    EXPECT_TRUE(fixture::readFile(dataFile()) == fixture::allBanksFile(fixture::allBanks(8)));
}

// Ties the message to the deed: ".unreadable" may appear in it only where the save really sets
// something aside.
TEST_F(AppDataFile, WhatStandsInTheFilesPlaceIsToldAndOnlyWhatIsPromisedIsDone)
{
    const QString kept = dataFile() + QStringLiteral(".unreadable");
    const struct {
        const char* what;
        std::function<void()> make;
        const char* told;
        bool keptAside;  // the message promises a kept copy, and the save makes it
        bool saved;
    } cases[] = {
        {"an empty file", [] { fixture::writeFile(dataFile(), QByteArray()); }, "was empty", false, true},
        {"a link that leads to itself", [] { QFile::link(dataFile(), dataFile()); }, "\"zuvovsa_dsk.dat.unreadable\"",
         true, true},
        {"a folder", [] { QDir().mkpath(dataFile()); }, "A folder stands in the file's place.", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left a folder or a link in the file's place, so the whole
        // folder is cleared.
        QDir(NewRejModule::PREFER_FOLDER()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(NewRejModule::PREFER_FOLDER()));
        c.make();
        TestEnvironment::dialogs().clear();
        startUp();
        EXPECT_TRUE(banksHold(DESKTOP_FACTORY));
        ASSERT_EQ(TestEnvironment::dialogs().messages().size(), 1);
        const QString message = TestEnvironment::dialogs().messages().first();
        EXPECT_TRUE(message.contains(QLatin1String(c.told))) << message.toStdString();
        EXPECT_EQ(message.contains(QStringLiteral(".unreadable")), c.keptAside) << message.toStdString();
        EXPECT_TRUE(message.endsWith(dataFile()));

        fixture::fillBankMemory(9);
        PreSave_App();
        // What is kept is the link itself, as it has no content to copy. In the other cases
        // nothing stands at that name.
        EXPECT_EQ(QFileInfo(kept).isSymLink(), c.keptAside);
        EXPECT_EQ(fixture::readFile(dataFile()) == fixture::allBanksFile(fixture::allBanks(9)), c.saved);
        EXPECT_EQ(QFileInfo(dataFile()).isDir(), !c.saved) << "a folder is left where it stands";
    }
}

// One program without a block stops the whole save, so the file keeps the complete banks of seed 8
// instead of a mixture.
TEST_F(AppDataFile, QuitWithAProgramWithoutBlockWritesNothingAndSaysNothing)
{
    fixture::fillBankMemory(8);
    PreSave_App();
    Declaration_Module::ZUV_PROG[2][64] = std::make_shared<MH_Program>();
    // Memory now differs from the file, so a save that went through would show.
    fixture::fillBankMemory(9);
    Declaration_Module::ZUV_PROG[2][64] = std::make_shared<MH_Program>();
    PreSave_App();
    EXPECT_EQ(fixture::readFile(dataFile()), fixture::allBanksFile(fixture::allBanks(8)));
    EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty());
}
