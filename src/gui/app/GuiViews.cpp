#include "app/GuiViews.h"

#include "app/DesktopPlatform.h"
#include "app/TransferViews.h"
#include "banks/BankViews.h"
#include "core/dialogs/QSnapShots.h"
#include "editor/EditXCommands.h"
#include "editor/EditXView.h"
#include "generators/SndGen.h"
#include "globals/GlobalsWindows.h"
#include "phantom/Phantom_control.h"
#include "performance/StatWin.h"
#include "setup/SetupViews.h"

namespace GuiViews {

void InstallAll()
{
    InstallDesktopPlatform();
    InstallEditorViews();
    InstallEditorCommandViews();
    InstallSetupViews();
    InstallTransferViews();
    BankViews::Install();
    GlobalsWindows::InstallView();
    StatWin::InstallView();
    QSnapShots::InstallInLibrary();
    Phantom_control::InstallHooks();
    SndGen::InstallViews();
}

} // namespace GuiViews
