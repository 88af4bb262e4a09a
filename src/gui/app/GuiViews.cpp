#include "app/GuiViews.h"

#include "app/DesktopPlatform.h"
#include "app/TransferViews.h"
#include "app/WindowHooks.h"
#include "banks/BankViews.h"
#include "banks/P_BANK.h"
#include "core/app/BundleInProgram.h"
#include "core/app/MidiSettingsInMidi.h"
#include "core/banks/BanksInLibrary.h"
#include "core/banks/BanksInMidi.h"
#include "core/dialogs/QSnapShots.h"
#include "core/globals/GlobalsInMidi.h"
#include "core/library/LibraryInMidi.h"
#include "core/phantom/PhantomInMidi.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/setup/DispatchInMidi.h"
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
    BundleItems::InstallInProgram();
    InstallEditorViews();
    InstallEditorCommandViews();
    InstallWindowHooks();
    InstallSetupViews();
    InstallTransferViews();
    Bank_Module::InstallInLibrary();
    ZZZZZ::InstallInMidi();
    Declaration_Module::InstallMidiSettingsInMidi();
    MidiSetup::InstallDispatchInMidi();
    PGlobals_Module::InstallInMidi();
    new_sup_module::InstallInMidi();
    Bank_Module::InstallInMidi();
    FileH::InstallPhantomInMidi();
    BankViews::Install();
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
    QSnapShots::InstallInEditor();
    Phantom_control::InstallHooks();
    SndGen::InstallViews();
}

} // namespace GuiViews
