#pragma once
// Stand-alone file dialogs and whole-file input and output for the windows
// that do not go through the load and save dispatcher (library, phantom banks).

#include "platform/WholeFile.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <optional>

namespace FileH {

// An open dialog; the chosen file, or nothing when the user cancelled.
std::optional<QFileInfo> Dialog_Load(const QString& title, const QString& filter, const QString& name);
// A save dialog suggesting the cleaned name; the chosen file, or nothing.
std::optional<QFileInfo> Dialog_Save(const QString& title, const QString& filter, const QString& name);
// A save dialog, then the data written whole under exactly the chosen name;
// true when written.
bool File_Save_As(const QByteArray& data, const QString& title, const QString& filter, const QString& name);
// The whole content of the file; empty when it is missing, empty or cannot be
// read. status, when given, tells those apart.
QByteArray Load_Binary_File(const QString& path, WholeFile::Status* status = nullptr);
// Replaces the file at path with the bytes (never a folder); true when written.
bool Save_a_File(const QString& path, const QByteArray& data);

} // namespace FileH
