#include "app/GuiViews.h"

#include "app/DesktopPlatform.h"
#include "app/TransferViews.h"
#include "editor/EditXView.h"

namespace GuiViews {

void InstallAll()
{
    InstallDesktopPlatform();
    InstallEditorViews();
    InstallTransferViews();
}

} // namespace GuiViews
