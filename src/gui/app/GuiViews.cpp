#include "app/GuiViews.h"

namespace GuiViews {

void InstallAll()
{
}

} // namespace GuiViews
