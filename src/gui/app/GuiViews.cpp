#include "app/GuiViews.h"

#include "app/DesktopPlatform.h"
#include "app/TransferViews.h"

namespace GuiViews {

void InstallAll()
{
    InstallDesktopPlatform();
    InstallTransferViews();
}

} // namespace GuiViews
