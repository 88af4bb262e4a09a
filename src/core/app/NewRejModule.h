#pragma once
// Where the program keeps its files.
//
// ZUVOV_VARNEL_HOME, when set, names one folder that stands for both the
// executable's folder and the user's preferences folder, so that tests and a
// second copy of the program never touch the user's files.

#include "platform/WholeFile.h"

#include <QByteArray>
#include <QString>

namespace NewRejModule {

// "/".
QString FILE_SEP();
// The folder of the settings files, ending in "/": the executable's folder, or
// the per-user configuration folder when the executable's folder cannot be written.
QString app_App_Path();
// The user's preferences folder, ending in "/".
QString app_Pref_Path();
// The program's own folder inside the preferences folder (per model), ending in "/".
QString PREFER_FOLDER();

// Writes the bytes as the whole file of that name in PREFER_FOLDER, creating
// the folder when it is missing; true when written (the old file is kept on
// any failure).
bool Save_PREFER(const QString& name, const QByteArray& block);
// The whole content of the file of that name in PREFER_FOLDER; empty when it
// is missing, empty or unreadable. status, when given, tells those apart.
QByteArray Load_PREFER(const QString& name, WholeFile::Status* status = nullptr);

// A data file that was there at start-up but could not be read (or held less
// than its reader needs) still holds the user's data: before anything is
// first written in its place, it is moved aside, beside itself, to its name
// followed by ".unreadable" (then ".unreadable-2", "-3", ... when taken).
QString UnreadableKeepPath(const QString& path);
// Moves the file at path to UnreadableKeepPath(path). True when nothing is in
// the way of a write any more (also when nothing is there); false when the
// file could not be moved, or a folder stands there (folders are not moved).
bool KeepUnreadable(const QString& path);
// What the user is told once at start-up about such a file: what the run does
// instead (a sentence), when it is moved aside and to which name, and the path.
// When a folder stands in the file's place, that it stays and blocks the saves
// instead.
QString UnreadableNotice(const QString& instead, const QString& whenSaved, const QString& path);
// A folder (not a link to one) stands at path, in a file's place.
bool FolderInPlace(const QString& path);
// Shows that notice.
void TellUnreadable(const QString& instead, const QString& whenSaved, const QString& path);
// Before a save replaces the file at path: when keepAside is set, moves the
// file aside (KeepUnreadable) and clears keepAside. False when the save must
// not go ahead because the file could not be moved; that save of what (as
// "bank data") is then reported to Migration_Module::FileNotWritten.
bool ReadyToReplace(bool& keepAside, const QString& what, const QString& path);

} // namespace NewRejModule
