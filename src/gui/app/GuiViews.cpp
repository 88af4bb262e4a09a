#include "app/GuiViews.h"

#include "editor/EditXView.h"

namespace GuiViews {

void InstallAll()
{
    InstallEditorViews();
}

} // namespace GuiViews
