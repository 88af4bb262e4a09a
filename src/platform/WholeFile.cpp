#include "platform/WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <unistd.h>
#endif

namespace WholeFile {

namespace {

const QLatin1StringView kTemporaryTag(".zvsave-");
constexpr int kTemporaryLetters = 6;

QString randomLetters()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString out;
    for (int i = 0; i < kTemporaryLetters; ++i)
        out += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return out;
}

// The file that a write to path replaces: the end of a chain of symbolic
// links, so that the link itself stays.
QString targetOf(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) {
        const QString next = info.symLinkTarget();
        if (next.isEmpty())
            break;
        info.setFile(next);
    }
    return info.filePath();
}

// Hands the written bytes to the disk; a disk that is full or failing may only
// say so here.
bool syncToDisk(QFile& file)
{
#ifdef Q_OS_WIN
    return FlushFileBuffers(HANDLE(_get_osfhandle(file.handle())));
#else
    int result;
    do {
        result = ::fsync(file.handle());
    } while (result != 0 && errno == EINTR);
    // A file system that cannot sync this kind of file has nothing to report.
    return result == 0 || errno == EINVAL || errno == EROFS;
#endif
}

// Puts from in the place of to in one step, whether to exists or not.
bool renameOver(const QString& from, const QString& to)
{
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(to).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#else
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

// A temporary file that no write has touched for this long was left by a
// write that never ended (a crash, a kill, a power cut): a write under way
// finishes in far less.
constexpr int kStaleSeconds = 10;

QFileInfoList temporaryFiles(const QString& folder)
{
    QFileInfoList found = QDir(folder).entryInfoList({QStringLiteral(".*") + kTemporaryTag + QLatin1Char('*')},
                                                    QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    found.removeIf([](const QFileInfo& item) {
        return !item.isFile() || item.isSymLink() || !isTemporaryName(item.fileName());
    });
    return found;
}

// Deletes what interrupted writes left in the folder a write is about to go
// to, so that a folder of the user's (where files are exported) does not keep
// them for good; the program's own folders are also cleaned at start-up.
void removeStaleLeftovers(const QString& folder)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-kStaleSeconds);
    for (const QFileInfo& item : temporaryFiles(folder))
        if (item.lastModified() < before)
            QFile::remove(item.filePath());
}

// Creates a new temporary file beside the target; false when the folder
// cannot take one.
bool openTemporary(QFile& temp, const QFileInfo& target)
{
    const QString stem = target.absolutePath() + QLatin1String("/.") + target.fileName() + kTemporaryTag;
    for (int attempt = 0; attempt < 8; ++attempt) {
        temp.setFileName(stem + randomLetters());
        if (temp.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        if (!QFileInfo::exists(temp.fileName()))
            return false; // not a clash of names: the folder refuses the file
    }
    return false;
}

} // namespace

ReadResult read(const QString& path)
{
    ReadResult result;
    if (path.isEmpty())
        return result;
    const QFileInfo info(path);
    if (!info.exists()) {
        // A link whose chain never ends names something that is there but can
        // never be read; one that leads to nothing names a missing file.
        if (info.isSymLink() && QFileInfo(targetOf(path)).isSymLink())
            result.status = Status::Unreadable;
        return result;
    }
    if (!info.isFile()) {
        result.status = Status::Unreadable;
        return result;
    }
    if (info.size() == 0) {
        result.status = Status::Ok;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = Status::Unreadable;
        return result;
    }
    result.data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.data.clear();
        result.status = Status::Unreadable;
        return result;
    }
    result.status = Status::Ok;
    return result;
}

bool write(const QString& path, const QByteArray& data)
{
    if (path.isEmpty())
        return false;
    const QString target = targetOf(path);
    const QFileInfo info(target);
    if (info.exists() && !info.isFile())
        return false;
    removeStaleLeftovers(info.absolutePath());
    QFile temp;
    if (!openTemporary(temp, info))
        return false;
    // Unbuffered, so that a short write shows here and not in a flush that
    // nothing could check.
    const bool complete = temp.write(data) == data.size() && temp.error() == QFileDevice::NoError
                          && syncToDisk(temp);
    temp.close();
    if (!complete || temp.error() != QFileDevice::NoError) {
        temp.remove();
        return false;
    }
    if (info.exists())
        temp.setPermissions(QFile::permissions(target));
    if (!renameOver(temp.fileName(), target)) {
        temp.remove();
        return false;
    }
    return true;
}

bool isTemporaryName(const QString& fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.zvsave-[A-Za-z0-9]{%1}$").arg(kTemporaryLetters));
    return pattern.match(fileName).hasMatch();
}

int removeLeftovers(const QString& folder)
{
    if (folder.isEmpty())
        return 0;
    int removed = 0;
    for (const QFileInfo& item : temporaryFiles(folder))
        if (QFile::remove(item.filePath()))
            ++removed;
    return removed;
}

} // namespace WholeFile
