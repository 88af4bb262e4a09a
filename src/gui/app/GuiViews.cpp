#include "app/GuiViews.h"

#include "setup/SetupViews.h"

namespace GuiViews {

void InstallAll()
{
    InstallSetupViews();
}

} // namespace GuiViews
