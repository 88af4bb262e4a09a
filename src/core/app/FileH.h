#pragma once
// Stand-alone file dialogs and whole-file input and output for the windows
// that do not go through the load and save dispatcher (library, phantom banks).

#include "core/app/MH_FileTypes.h"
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
// Where a file of the type chosen in a save dialog is written: the chosen
// path, with the type's first extension added when its name ends in none of
// the type's own, so that the type's open dialogs list it. The dialog asked
// before replacing the name it was given, not the completed one: when a file
// of the completed name is there, the user is asked the same question first.
// Nothing when the user keeps it.
std::optional<QString> SavePath(const QFileInfo& chosen, const MH_FileTypes::FileType& type);
// A save dialog for a file of the type, then the data written whole at its
// SavePath. A file that cannot be written (a full disk, a folder that cannot
// be written) is reported to Migration_Module::FileNotWritten as holding what.
// True when written.
bool File_Save_As(const QByteArray& data, const QString& title, const MH_FileTypes::FileType& type,
                  const QString& name, const QString& what);
// The whole content of the file; empty when it is missing, empty or cannot be
// read. status, when given, tells those apart.
QByteArray Load_Binary_File(const QString& path, WholeFile::Status* status = nullptr);
// Replaces the file at path with the bytes (never a folder); true when written.
bool Save_a_File(const QString& path, const QByteArray& data);

} // namespace FileH
