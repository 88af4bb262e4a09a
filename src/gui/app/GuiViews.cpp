#include "app/GuiViews.h"

#include "app/DesktopPlatform.h"

namespace GuiViews {

void InstallAll()
{
    InstallDesktopPlatform();
}

} // namespace GuiViews
