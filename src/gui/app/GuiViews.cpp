#include "app/GuiViews.h"

#include "app/DesktopPlatform.h"
#include "app/TransferViews.h"
#include "app/WindowHooks.h"
#include "banks/BankViews.h"
#include "banks/ListBox_Prog_Class.h"
#include "banks/P_BANK.h"
#include "core/dialogs/QSnapShots.h"
#include "core/startup/Startup.h"
#include "editor/EditXCommands.h"
#include "editor/EditXView.h"
#include "generators/SndGen.h"
#include "globals/GlobalsWindows.h"
#include "menus/BankManagerMenus.h"
#include "menus/SharedMenuBar.h"
#include "phantom/Phantom_control.h"
#include "performance/StatWin.h"
#include "setup/SetupViews.h"

namespace GuiViews {

void InstallAll()
{
    InstallDesktopPlatform();
    Startup::ConnectSubsystems();
    InstallEditorViews();
    InstallEditorCommandViews();
    InstallWindowHooks();
    InstallSetupViews();
    InstallTransferViews();
    BankViews::Install();
    ListBox_Prog_Class::InstallInLibrarian();
    // The bank manager's one bar shows the menus of the view on show; the
    // handlers serve all three and are bound once.
    P_BANK::InstallMenuBars([](QWidget& window, long long view) {
        if (!SharedMenuBar::WindowBar(window))
            SharedMenuBar::BindHandlers(window, P_BANK::MenuHandlers());
        BankManagerMenus::Install(window, view);
    });
    GlobalsWindows::InstallView();
    StatWin::InstallView();
    QSnapShots::InstallInLibrary();
    Phantom_control::InstallHooks();
    SndGen::InstallViews();
}

} // namespace GuiViews
