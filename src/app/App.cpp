/*
 * Picks the model's folder name, and loads and saves preset files by name in the preferences
 * folder. Load and save build the path alike, folder plus name, so a block saved under a name is
 * found again under it.
 */
#include "app/App.h"

#include "app/NewRejModule.h"
#include "midi/ZZZZZ.h"
#include "params/ModuleNew.h"

#include <QDir>

namespace App {

QString PREF_FOLDER()
{
    switch (ModuleNew::ZUVOV_MODEL) {
    case ModuleNew::MODEL_DESKTOP:
        return QStringLiteral("Zozed ive");
    case ModuleNew::MODEL_X4:
        return QStringLiteral("Zazav E4");
    default:
        return QStringLiteral("Zuvov");
    }
}

QString path_Preferences()
{
    return NewRejModule::PREFER_FOLDER();
}

std::optional<QByteArray> Preference_File_Load_Bin(const QString& name)
{
    const QString folder = path_Preferences();
    // A path under six characters counts as no usable folder: "/a/b/" has five and is turned away,
    // "/a/bc/" has six and passes.
    if (folder.size() < 6)
        return QByteArray();
    WholeFile::Status status;
    QByteArray data = ZZZZZ::Open_File(folder + name, &status);
    if (status == WholeFile::Status::Unreadable)
        return std::nullopt;
    return data;
}

void Preference_File_Save_Bin(const QString& name, const QByteArray& block)
{
    const QString folder = path_Preferences();
    if (folder.size() < 6)
        return;
    if (!QDir().mkpath(folder))
        return;
    ZZZZZ::Save_Settings(folder + name, block);
}

} // namespace App
