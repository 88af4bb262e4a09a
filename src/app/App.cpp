#include "app/App.h"

#include "params/ModuleNew.h"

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

} // namespace App
