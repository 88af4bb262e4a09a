#include "app/App.h"

#include "params/ModuleNew.h"

namespace App {

long long RUN_MODEL = 0;

long long FilesModel()
{
    return RUN_MODEL != 0 ? RUN_MODEL : ModuleNew::ZUVOV_MODEL;
}

QString PREF_FOLDER()
{
    switch (FilesModel()) {
    case ModuleNew::MODEL_DESKTOP:
        return QStringLiteral("Zozed ive");
    case ModuleNew::MODEL_X4:
        return QStringLiteral("Zazav E4");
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

} // namespace App
