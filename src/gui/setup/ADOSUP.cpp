#include "setup/ADOSUP.h"

#include "app/Files_Module.h"
#include "app/OSUpdateView.h"
#include "platform/Dialogs.h"

namespace {

ADOSUP* g_dialog = nullptr;

// The core's update dialog: the one ADOSUP, created on first reference.
class UpdateDialogView final : public OSUpdateView {
public:
    void ShowModal() override { ADOSUP::instance().ShowModal(); }
};

} // namespace

ADOSUP& ADOSUP::instance()
{
    if (!g_dialog)
        g_dialog = new ADOSUP;
    return *g_dialog;
}

void ADOSUP::InstallView()
{
    static UpdateDialogView view;
    OSUpdateView::Install(&view);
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
