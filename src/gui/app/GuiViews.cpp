#include "app/GuiViews.h"

#include "app/TransferViews.h"

namespace GuiViews {

void InstallAll()
{
    InstallTransferViews();
}

} // namespace GuiViews
