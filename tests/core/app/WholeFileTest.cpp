// Whole-file reading and writing: the three readers, the three writers, and
// what survives when a write cannot be completed.

#include "DataFixture.h"

#include "app/FileH.h"
#include "app/Files_Module.h"
#include "app/Migration_Module.h"
#include "midi/ZZZZZ.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using fixture::path;
using fixture::readFile;
using fixture::writeFile;

TEST(WholeFileRead, MissingEmptyAndUnreadableAreToldApartByEveryReader)
{
    const QString missing = path("nothing-here.m_p");
    const QString empty = path("empty.m_p");
    const QString folder = path("a-folder.m_p");
    writeFile(empty, QByteArray());
    QDir().mkpath(folder);

    struct Case {
        QString file;
        WholeFile::Status status;
    } cases[] = {{missing, WholeFile::Status::Missing},
                 {empty, WholeFile::Status::Ok},
                 {folder, WholeFile::Status::Unreadable}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        WholeFile::Status a, b;
        EXPECT_TRUE(ZZZZZ::Open_File(c.file, &a).isEmpty());
        EXPECT_TRUE(FileH::Load_Binary_File(c.file, &b).isEmpty());
        EXPECT_EQ(a, c.status);
        EXPECT_EQ(b, c.status);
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
    for (int i = 0; i < 70000; ++i)
        data.append(char(i * 7));
    data.append("\r\n\x00\r", 4);
    writeFile(path("bytes.syx"), data);
    EXPECT_EQ(ZZZZZ::Open_File(path("bytes.syx")), data);
    EXPECT_EQ(FileH::Load_Binary_File(path("bytes.syx")), data);
    EXPECT_EQ(Files_Module::Load_File(path("bytes.syx")).value(), data);
}

TEST(WholeFileWrite, EveryWriterReplacesTheWholeFileAndWritesEmptyDataAsAnEmptyFile)
{
    using Writer = bool (*)(const QString&, const QByteArray&);
    const Writer writers[] = {&Migration_Module::Save_File, &FileH::Save_a_File, &ZZZZZ::Save_Settings};
    int n = 0;
    for (Writer write : writers) {
        const QString file = path(QStringLiteral("w%1.bin").arg(n++));
        writeFile(file, QByteArray(5000, 'x'));
        ASSERT_TRUE(write(file, QByteArray("new")));
        EXPECT_EQ(readFile(file), QByteArray("new"));
        ASSERT_TRUE(write(file, QByteArray()));
        EXPECT_TRUE(QFileInfo(file).isFile());
        EXPECT_EQ(QFileInfo(file).size(), 0);
    }
}

TEST(WholeFileWrite, NeverReplacesAFolder)
{
    const QString folder = path("folder.m_b");
    QDir().mkpath(folder);
    writeFile(folder + QStringLiteral("/inside"), "keep");
    EXPECT_FALSE(Migration_Module::Save_File(folder, "data"));
    EXPECT_FALSE(ZZZZZ::Save_Settings(folder, "data"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(readFile(folder + QStringLiteral("/inside")), QByteArray("keep"));
}

TEST(WholeFileWrite, AFailedWriteLeavesTheOldFileWhole)
{
    const QString file = path("zuvovsa_dsk.dat");
    const QByteArray old(3000, 'o');
    writeFile(file, old);
    // Files may not grow past 1000 bytes in this process: the write fails
    // half-way, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1000, 1000};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_FALSE(ZZZZZ::Save_Settings(file, QByteArray(98330, 'n')));
    EXPECT_EQ(readFile(file), old);
    EXPECT_EQ(QDir(TestEnvironment::dataFolder()).entryList(QDir::Files).size(), 1) << "no temporary file left";
}
