#include "setup/ADOSUP.h"

#include "app/Files_Module.h"
#include "platform/Dialogs.h"

namespace {
ADOSUP* g_dialog = nullptr;
}

ADOSUP& ADOSUP::instance()
{
    if (!g_dialog)
        g_dialog = new ADOSUP;
    return *g_dialog;
}

ADOSUP::ADOSUP()
{
    setWindowTitle(QStringLiteral("Zuvov OS Update"));
}

void ADOSUP::ShowModal()
{
    Dialogs::backend().runModal(*this);
}

QByteArray ADOSUP::OpenUpdate()
{
    Files_Module::F_LOAD(15, QString(), 0, 0);
    return Files_Module::FILEMANData;
}
