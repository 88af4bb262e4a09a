// Whole-file reading and writing: the three readers, the three writers, and
// what survives when a write cannot be completed.

#include "DataFixture.h"

#include "core/app/FileH.h"
#include "core/app/Files_Module.h"
#include "core/app/Migration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/app/SettingsText.h"
#include "core/midi/ZZZZZ.h"
#include "platform/WholeFile.h"
#include "support/FileSizeLimit.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using fixture::path;
using fixture::readFile;
using fixture::writeFile;

namespace {

// Runs the write in a child process that the kernel ends once it has written
// 1000 bytes, as a crash or a kill would end it mid-write; true when the child
// was ended so.
template <typename Write>
bool cutOffMidWrite(Write write)
{
    // The limits are set in the child, so the test process itself stays free to write files of any
    // size.
    const pid_t child = fork();
    if (child == 0) {
        // The signal that ends the child would by default also dump core; a size of zero prevents
        // that file.
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // If the signal were ignored, a write past the limit would merely return an error and the
        // child would live on. The default action ends the process.
        std::signal(SIGXFSZ, SIG_DFL);
        // The soft limit is the one that takes effect; the hard limit stays open.
        rlimit limit{1000, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        write();
        // Reached when the write stayed within the limit or returned without being ended. _exit
        // skips the exit handlers and static destructors that the child copied from the test
        // program.
        _exit(0);
    }
    int status = 0;
    // A child that got as far as _exit was not ended by a signal, so the result is then false and
    // the caller's assertion fails.
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status);
}

} // namespace

TEST(WholeFileRead, MissingEmptyAndUnreadableAreToldApartByEveryReader)
{
    const QString missing = path("nothing-here.m_p");
    const QString empty = path("empty.m_p");
    const QString folder = path("a-folder.m_p");
    writeFile(empty, QByteArray());
    // A folder cannot be read as a file even by a user whom file permissions do not stop, so this
    // case does not depend on who runs the test.
    QDir().mkpath(folder);

    struct Case {
        QString file;
        WholeFile::Status status;
    } cases[] = {{missing, WholeFile::Status::Missing},
                 {empty, WholeFile::Status::Ok},
                 {folder, WholeFile::Status::Unreadable}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Left without a value on purpose of the check: both readers have to set the status in
        // each case, a missing file included. A starting value of Ok could hide a reader that sets
        // nothing.
        WholeFile::Status a, b;
        EXPECT_TRUE(ZZZZZ::Open_File(c.file, &a).isEmpty());
        EXPECT_TRUE(FileH::Load_Binary_File(c.file, &b).isEmpty());
        EXPECT_EQ(a, c.status);
        EXPECT_EQ(b, c.status);
        // This reader has no status to give. An unreadable file yields no block, while a missing
        // file and an empty one both yield an empty block.
        const std::optional<QByteArray> block = Files_Module::Load_File(c.file);
        EXPECT_EQ(block.has_value(), c.status != WholeFile::Status::Unreadable);
        if (block) {
            EXPECT_TRUE(block->isEmpty());
        }
    }
    EXPECT_FALSE(QFileInfo::exists(missing)) << "reading creates nothing";
}

TEST(WholeFileRead, ReadsEveryByteUnchanged)
{
    QByteArray data;
    // Since 7 is odd, the low byte of i * 7 runs through all 256 values before repeating, so zeros
    // and line breaks occur throughout the data.
    for (int i = 0; i < 70000; ++i)
        data.append(char(i * 7));
    // The length is given because the text holds a zero byte, at which a plain string would end
    // after two bytes.
    data.append("\r\n\x00\r", 4);
    writeFile(path("bytes.syx"), data);
    EXPECT_EQ(ZZZZZ::Open_File(path("bytes.syx")), data);
    EXPECT_EQ(FileH::Load_Binary_File(path("bytes.syx")), data);
    EXPECT_EQ(Files_Module::Load_File(path("bytes.syx")).value(), data);
}

TEST(WholeFileWrite, EveryWriterReplacesTheWholeFileAndWritesEmptyDataAsAnEmptyFile)
{
    using Writer = bool (*)(const QString&, const QByteArray&);
    // The three writers share one signature, so one loop can hold them to the same rules.
    const Writer writers[] = {&Migration_Module::Save_File, &FileH::Save_a_File, &ZZZZZ::Save_Settings};
    int n = 0;
    for (Writer write : writers) {
        const QString file = path(QStringLiteral("w%1.bin").arg(n++));
        // The old content is far longer than the new. A writer that wrote over the start without
        // shortening the file would leave x bytes after "new".
        writeFile(file, QByteArray(5000, 'x'));
        ASSERT_TRUE(write(file, QByteArray("new")));
        EXPECT_EQ(readFile(file), QByteArray("new"));
        ASSERT_TRUE(write(file, QByteArray()));
        // size() is 0 for a missing file too, so isFile has to show that the file is still there.
        EXPECT_TRUE(QFileInfo(file).isFile());
        EXPECT_EQ(QFileInfo(file).size(), 0);
    }
}

TEST(WholeFileWrite, NeverReplacesAFolder)
{
    const QString folder = path("folder.m_b");
    QDir().mkpath(folder);
    // A file inside shows whether the folder was emptied or swapped for another one, which isDir
    // alone would miss.
    writeFile(folder + QStringLiteral("/inside"), "keep");
    EXPECT_FALSE(Migration_Module::Save_File(folder, "data"));
    EXPECT_FALSE(ZZZZZ::Save_Settings(folder, "data"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(readFile(folder + QStringLiteral("/inside")), QByteArray("keep"));
}

TEST(WholeFileWrite, ALinkStaysALinkAndTheFileItLeadsToKeepsItsPermissions)
{
    const QString real = path("real.m_l");
    const QString link = path("link.m_l");
    writeFile(real, "old");
    // These rights are narrower than a new file usually gets, so a replacement made with default
    // rights would show.
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
    // Read back instead of comparing with the flags set above, since Qt also reports the current
    // user's rights.
    const QFile::Permissions kept = QFile::permissions(real);
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(Migration_Module::Save_File(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(real), QByteArray("new"));
    EXPECT_EQ(QFile::permissions(real), kept);
}

TEST(WholeFileWrite, AWriteThatCannotTakeEveryByteFailsAndLeavesTheOldFileWhole)
{
    // Small files fail the same way as large ones: the bytes that the disk
    // refuses may only show when the last of them leave the program.
    using Writer = bool (*)(const QString&, const QByteArray&);
    const struct {
        const char* name;
        Writer write;
    } writers[] = {
        {"Migration_Module::Save_File", &Migration_Module::Save_File},
        {"FileH::Save_a_File", &FileH::Save_a_File},
        {"ZZZZZ::Save_Settings", &ZZZZZ::Save_Settings},
        {"SettingsText::WriteFile", &SettingsText::WriteFile},
        {"NewRejModule::Save_PREFER", [](const QString& file, const QByteArray& data) {
             // Save_PREFER takes a bare name and picks the folder itself. This works because the
             // test file lies in PREFER_FOLDER().
             return NewRejModule::Save_PREFER(QFileInfo(file).fileName(), data);
         }},
    };
    const QString folder = NewRejModule::PREFER_FOLDER();
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& w : writers) {
        // Both sizes are well past the limit of 100 bytes set below, so neither write can be
        // completed.
        for (const qsizetype size : {qsizetype(591), qsizetype(98330)}) {
            SCOPED_TRACE(std::string(w.name) + " of " + std::to_string(size) + " bytes");
            const QString file = folder + QStringLiteral("viruverizu2lib.ini");
            // Written before the limit starts, as its 3000 bytes would not fit under it either.
            // The letter o tells old bytes from new ones.
            const QByteArray old(3000, 'o');
            writeFile(file, old);
            // Starts as the opposite of the expected result, so the check below depends on what
            // the writer returned.
            bool written = true;
            {
                // The limit has to end with the braces, because the next round again writes 3000
                // bytes of old content.
                FileSizeLimit limit(100);
                ASSERT_TRUE(limit.active());
                written = w.write(file, QByteArray(size, 'n'));
            }
            EXPECT_FALSE(written);
            EXPECT_TRUE(readFile(file) == old) << "the old file is untouched";
            // Hidden files are listed too, since temporary names such as ".Pads.syx.zvsave-Ab12Cd"
            // further down begin with a dot and would otherwise be missed.
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("viruverizu2lib.ini")})
                << "no temporary file left";
        }
    }
}

TEST(WholeFileWrite, ASaveCutOffHalfWayLeavesOnlyATemporaryFileThatIsRecognisedAsALeftover)
{
    // A folder of its own, so that the counts of files below are exact.
    const QString folder = TestEnvironment::dataFolder() + QStringLiteral("/cut");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/zuvovsa_dsk.dat");
    writeFile(file, "old");
    // The process ends in the middle of the write, as in a crash.
    ASSERT_TRUE(cutOffMidWrite([&] { WholeFile::write(file, QByteArray(98330, 'n')); })) << "the write was cut off";
    EXPECT_EQ(readFile(file), QByteArray("old"));
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 2);
    // Picks whichever entry is not the old file, so the order of the listing does not matter.
    const QString temporary = left.first() == QStringLiteral("zuvovsa_dsk.dat") ? left.last() : left.first();
    EXPECT_TRUE(WholeFile::isTemporaryName(temporary)) << temporary.toStdString();
    // The result is the number of files removed. This leftover goes although it was made a moment
    // ago, whereas the save in the next test spares a fresh temporary file.
    EXPECT_EQ(WholeFile::removeLeftovers(folder), 1);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("zuvovsa_dsk.dat")});
}

TEST(WholeFileWrite, AnExportCutOffByAKillLeavesATemporaryFileThatTheNextSaveInThatFolderRemoves)
{
    // A folder of the user's, which the clean-up at start-up does not reach.
    const QString folder = TestEnvironment::dataFolder() + QStringLiteral("/exports");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString bank = folder + QStringLiteral("/Strings.syx");
    // The bank did not exist before, so the cut-off write leaves one entry, the temporary file,
    // and no file under the bank's name.
    ASSERT_TRUE(cutOffMidWrite([&] { FileH::Save_a_File(bank, QByteArray(38400, 'b')); })) << "the export was cut off";
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 1);
    ASSERT_TRUE(WholeFile::isTemporaryName(left[0]));
    const QString leftover = folder + QLatin1Char('/') + left[0];

    // The kill was a while ago; a save of another program's may be under way
    // beside it, and the user's own files look alike.
    QFile old(leftover);
    // Qt sets a file's time through an open file, and ReadWrite opens it without cutting its
    // content.
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    // Dated a minute back, which sets it apart from the file under way, written just now.
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    old.close();
    // This name has the form of a temporary file and is kept for its age. The next one is kept for
    // its form: its ending is longer than the six characters here.
    const QString underWay = folder + QStringLiteral("/.Pads.syx.zvsave-Ab12Cd");
    const QString lookalike = folder + QStringLiteral("/.notes.zvsave-toolongname");
    writeFile(underWay, "being written");
    writeFile(lookalike, "mine");
    writeFile(folder + QStringLiteral("/notes.txt"), "mine");

    // The save is for another name than the cut-off one, so the clean-up covers the folder's old
    // temporary files, not just those of the file being saved.
    ASSERT_TRUE(FileH::Save_a_File(folder + QStringLiteral("/Brass.syx"), "brass"));
    QStringList now = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // Sorted by plain string order, where the dot comes before capitals and capitals before small
    // letters, so that the result does not depend on the listing's order.
    now.sort();
    EXPECT_EQ(now, (QStringList{QStringLiteral(".Pads.syx.zvsave-Ab12Cd"), QStringLiteral(".notes.zvsave-toolongname"),
                                QStringLiteral("Brass.syx"), QStringLiteral("notes.txt")}));
    EXPECT_FALSE(QFileInfo::exists(bank)) << "the cut-off export never took the name";
}
