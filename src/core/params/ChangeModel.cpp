#include "core/params/ModuleNew.h"

#include "core/app/Declaration_Module.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>

namespace ModuleNew {

void ChangeModel(long long model)
{
    // Tables, maps, the sysex header and the windows were chosen for the model
    // this run started with; only a restart rebuilds them. Until then the run
    // keeps speaking, reading and drawing as that model, and the choice waits
    // in the settings file for the next start.
    Declaration_Module::StoreNextModel(model);
    Dialogs::MsgBox(QStringLiteral("Please restart the Zuvov Varnel."));
    QCoreApplication::quit();
}

} // namespace ModuleNew
