// Only one copy of the program uses its files and the instrument at a time,
// and a copy that starts clears what interrupted saves left behind.

#include "DataFixture.h"

#include "core/app/App.h"
#include "core/app/Migration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/params/ModuleNew.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QLockFile>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The lock lies above both model folders, so two copies set to different models still meet at the
// same file.
QString lockPath()
{
    return NewRejModule::app_Pref_Path() + QStringLiteral("Zuvov Varnel.lock");
}

// Every file under the data folder with its content, but the lock itself.
QMap<QString, QByteArray> filesOnDisk()
{
    QMap<QString, QByteArray> out;
    QDir root(TestEnvironment::dataFolder());
    // Folders are listed along with files, hidden ones too, because the temporary files of a save
    // begin with a dot.
    const QStringList found = QDir(root).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot);
    for (const QString& name : found) {
        const QString path = root.filePath(name);
        if (path == lockPath())
            continue;
        if (QFileInfo(path).isDir()) {
            for (const QString& inner : QDir(path).entryList(QDir::Files | QDir::Hidden))
                out.insert(name + QLatin1Char('/') + inner, fixture::readFile(path + QLatin1Char('/') + inner));
            // The folder gets an entry of its own, so one that was newly made shows in a
            // comparison even when it is empty. Folders inside it are not listed.
            out.insert(name + QLatin1Char('/'), QByteArray());
        } else {
            out.insert(name, fixture::readFile(path));
        }
    }
    return out;
}

void storeModel(const QByteArray& model)
{
    QByteArray ini;
    for (int n = 0; n < 49; ++n)
        ini += '\n';
    fixture::writeFile(NewRejModule::app_App_Path() + QStringLiteral("zizadeze.ini"), ini + model + '\n');
}

} // namespace

TEST(OneCopy, ASecondCopySaysSoAndLeavesWithoutWritingOrOpeningAnything)
{
    storeModel("37");
    ASSERT_TRUE(QDir().mkpath(NewRejModule::app_Pref_Path() + QStringLiteral("Zozed ive")));
    // This could be a save the first copy is in the middle of, so the second copy must not clear
    // it away as a leftover.
    fixture::writeFile(NewRejModule::app_Pref_Path() + QStringLiteral("Zozed ive/.zuvovsa_dsk.dat.zvsave-AbC123"), "saving");
    // Held until the test ends. QLockFile also refuses a second lock object within one process, so
    // no other process is needed here.
    QLockFile firstCopy(lockPath());
    ASSERT_TRUE(firstCopy.tryLock(0));
    const auto before = filesOnDisk();
    // Gives OpenMIDI something to connect to, so a closed client means that it held back, not that
    // it found nothing.
    TestEnvironment::midi().addDestination(QStringLiteral("Synth"));

    EXPECT_FALSE(App::Event_Open());
    App::OpenMIDI();
    ASSERT_EQ(TestEnvironment::dialogs().messages().size(), 1);
    EXPECT_TRUE(TestEnvironment::dialogs().messages()[0].startsWith(QStringLiteral("Zuvov Varnel is already running.")));
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 0) << "no settings were read";
    EXPECT_FALSE(TestEnvironment::midi().clientOpen());

    // Closing asks nothing and writes nothing.
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_EQ(TestEnvironment::dialogs().asked().size(), 1);
    EXPECT_EQ(filesOnDisk(), before);
}

TEST(OneCopy, TheLockOfACopyThatCrashedDoesNotStopTheNext)
{
    storeModel("39");
    // The lock has to be taken by a real second process, so that the process number in the lock
    // file belongs to one that has ended.
    const pid_t crashed = fork();
    if (crashed == 0) {
        // A copy that takes the lock and dies without giving it back.
        QLockFile lock(lockPath());
        // _exit runs no destructors. A normal return would let QLockFile remove its file, and the
        // child would also run on into the rest of the test.
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    ASSERT_GT(crashed, 0);
    int status = 0;
    // Waiting also reaps the child. Until then its process number still exists and the lock could
    // look as if it were held.
    ASSERT_EQ(waitpid(crashed, &status, 0), crashed);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(lockPath()));

    EXPECT_TRUE(App::Event_Open());
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 39);
    EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty());
    // A second lock object is refused only if App keeps its own lock after Event_Open has
    // returned.
    QLockFile another(lockPath());
    EXPECT_FALSE(another.tryLock(0)) << "this run holds the lock now";
}

TEST(OneCopy, WhenNoLockCanBeMadeTheRunGoesOnAndSaysSo)
{
    storeModel("39");
    {
        // The settings file is written before this, since it could not be written under the limit.
        // The limit ends with the block.
        FileSizeLimit full(0); // a full disk: the lock file cannot take its content
        ASSERT_TRUE(full.active());
        EXPECT_TRUE(App::Event_Open());
    }
    EXPECT_EQ(ModuleNew::ZUVOV_MODEL, 39);
    // The failed attempt must not leave an empty lock file behind.
    EXPECT_FALSE(QFileInfo::exists(lockPath()));
    const QStringList messages = TestEnvironment::dialogs().messages();
    ASSERT_EQ(messages.size(), 1) << messages.join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Zuvov Varnel could not make its lock file, so it cannot tell "
                                                      "whether another copy is using the same files.")));
    EXPECT_TRUE(messages[0].endsWith(QDir::toNativeSeparators(lockPath())));
}

TEST(OneCopy, StartingRemovesTheTemporaryFilesOfInterruptedSavesInOurFoldersOnly)
{
    storeModel("37");
    const QString settings = NewRejModule::app_App_Path();
    const QString desktop = NewRejModule::app_Pref_Path() + QStringLiteral("Zozed ive/");
    const QString keyboard = NewRejModule::app_Pref_Path() + QStringLiteral("Zuvov/");
    const QString elsewhere = TestEnvironment::dataFolder() + QStringLiteral("/Documents/");
    for (const QString& folder : {desktop, keyboard, elsewhere})
        ASSERT_TRUE(QDir().mkpath(folder));
    // A leftover's name is a dot, the name of the saved file, ".zvsave-" and six letters or
    // digits.
    const QStringList leftovers = {
        settings + QStringLiteral(".zizadeze.ini.zvsave-q8Zk2P"),
        desktop + QStringLiteral(".zuvovsa_dsk.dat.zvsave-AbC123"),
        keyboard + QStringLiteral(".viruverizu2lib.ini.zvsave-xyzXYZ"),
    };
    // Each of these misses a part of the pattern: "short" has five characters instead of six,
    // another name lacks the leading dot, and the last file matches but lies outside the program's
    // folders.
    const QStringList kept = {
        settings + QStringLiteral("zizadeze.ini.backup"),
        desktop + QStringLiteral("zuvovsa_dsk.dat.unreadable"),
        desktop + QStringLiteral(".zuvovsa_dsk.dat.zvsave-short"),
        desktop + QStringLiteral("zuvovsa_dsk.dat.zvsave-AbC123"),
        elsewhere + QStringLiteral(".bank.zuv.zvsave-AbC123"),
    };
    for (const QString& file : leftovers + kept)
        fixture::writeFile(file, QByteArray(98330, 'x'));
    // The name matches, but it is a folder, and only files are removed.
    ASSERT_TRUE(QDir().mkpath(desktop + QStringLiteral(".folder.zvsave-AbC123")));

    // One start clears the folders of both models, not just that of the stored one.
    ASSERT_TRUE(App::Event_Open());
    for (const QString& file : leftovers)
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    for (const QString& file : kept)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo(desktop + QStringLiteral(".folder.zvsave-AbC123")).isDir());
}
