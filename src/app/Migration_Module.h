#pragma once
// Paths of file items and the dispatcher's whole-file writer.

#include <QByteArray>
#include <QFileInfo>
#include <QString>

namespace Migration_Module {

// The full native path of a file or folder item; empty for an empty item.
QString GetFolderPath(const QFileInfo& item);
// Replaces the file at path with the bytes (never a folder); true when written,
// false with the old file intact otherwise.
bool Save_File(const QString& path, const QByteArray& data);

} // namespace Migration_Module
