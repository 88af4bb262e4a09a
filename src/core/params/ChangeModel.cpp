#include "core/params/ModuleNew.h"

#include "core/app/Declaration_Module.h"
#include "core/midi/Declarations.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>

namespace ModuleNew {

void ChangeModel(long long model)
{
    ZUVOV_MODEL = model;
    Declarations::QHEAD = Declarations::BuildHeader(model);
    Declaration_Module::ReadWriteIni(ReadWrite::Write);
    Dialogs::MsgBox(QStringLiteral("Please restart the Zuvov Varnel."));
    // Tables, windows and maps were chosen for the old model; only a restart rebuilds them.
    QCoreApplication::quit();
}

} // namespace ModuleNew
