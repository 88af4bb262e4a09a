/*
 * Turns a file item into a native absolute path, and passes whole-file saves to WholeFile::write,
 * returning its result unchanged.
 */
#include "app/Migration_Module.h"

#include "platform/WholeFile.h"

#include <QDir>

namespace Migration_Module {

QString GetFolderPath(const QFileInfo& item)
{
    if (item.filePath().isEmpty())
        return QString();
    return QDir::toNativeSeparators(item.absoluteFilePath());
}

bool Save_File(const QString& path, const QByteArray& data)
{
    return WholeFile::write(path, data);
}

} // namespace Migration_Module
