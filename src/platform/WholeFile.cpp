#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace WholeFile {

ReadResult read(const QString& path)
{
    ReadResult result;
    if (path.isEmpty())
        return result;
    const QFileInfo info(path);
    if (!info.exists())
        return result;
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
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return false;
    QSaveFile file(path);
    // Writing in place would put the old file at risk; fail instead.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace WholeFile
