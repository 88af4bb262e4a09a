/*
 * Works out which model's folder this run uses and moves preset files in and out of the
 * preferences folder as whole blocks of bytes. FilesModel decides the model, and PREF_FOLDER turns
 * it into a folder name.
 */
#include "core/app/App.h"

#include "core/app/NewRejModule.h"
#include "core/base/Model.h"
#include "core/midi/ZZZZZ.h"

#include <QDir>

namespace App {

long long RUN_MODEL = 0;

long long FilesModel()
{
    return RUN_MODEL != 0 ? RUN_MODEL : ModuleNew::ZUVOV_MODEL;
}

QString PREF_FOLDER()
{
    return PrefFolderName(FilesModel());
}

QString PrefFolderName(long long model)
{
    switch (model) {
    case ModuleNew::MODEL_DESKTOP:
        return QStringLiteral("Zozed ive");
    case ModuleNew::MODEL_X4:
        return QStringLiteral("Zazav E4");
    // Every value without a case of its own ends here, so an unknown model still gets a folder
    // name.
    default:
        return QStringLiteral("Zuvov");
    }
}

QString ShortVersion()
{
    return QStringLiteral("%1.%2.%3").arg(MajorVersion).arg(MinorVersion).arg(BugVersion);
}

QString LongVersion()
{
    return ShortVersion();
}

QString path_Preferences()
{
    return NewRejModule::PREFER_FOLDER();
}

std::optional<QByteArray> Preference_File_Load_Bin(const QString& name)
{
    const QString folder = path_Preferences();
    if (folder.size() < 6)
        return QByteArray();
    WholeFile::Status status;
    QByteArray data = ZZZZZ::Open_File(folder + name, &status);
    if (status == WholeFile::Status::Unreadable)
        return std::nullopt;
    return data;
}

bool Preference_File_Save_Bin(const QString& name, const QByteArray& block)
{
    const QString folder = path_Preferences();
    if (folder.size() < 6)
        return false;
    // mkpath also succeeds when the folder already exists, so only a real failure stops the save
    // here.
    if (!QDir().mkpath(folder))
        return false;
    return ZZZZZ::Save_Settings(folder + name, block);
}

} // namespace App
