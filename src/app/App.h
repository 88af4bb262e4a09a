#pragma once
// The application object's module-level operations.

#include <QByteArray>
#include <QString>
#include <optional>

namespace App {

// The model's folder name inside the user's preferences folder.
QString PREF_FOLDER();

// Where the generator and pad preset files live: the program's folder inside
// the user's preferences folder (NewRejModule::PREFER_FOLDER), ending in "/";
// empty when it cannot be built.
QString path_Preferences();
// The whole content of the preset file of that name: no bytes when the file is
// missing or empty (or the location is unusable); nothing at all when the file
// is there but cannot be read.
std::optional<QByteArray> Preference_File_Load_Bin(const QString& name);
// Replaces the preset file of that name with the bytes, creating the folder
// when needed; failures are dropped (the old file stays).
void Preference_File_Save_Bin(const QString& name, const QByteArray& block);

} // namespace App
