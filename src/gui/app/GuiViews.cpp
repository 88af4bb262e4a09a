#include "app/GuiViews.h"

#include "app/DesktopPlatform.h"
#include "app/TransferViews.h"
#include "editor/EditXView.h"
#include "sequencer/SequencerViews.h"
#include "setup/SetupViews.h"

namespace GuiViews {

void InstallAll()
{
    InstallDesktopPlatform();
    InstallEditorViews();
    InstallSetupViews();
    InstallTransferViews();
    InstallSequencerViews();
}

} // namespace GuiViews
