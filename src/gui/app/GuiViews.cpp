#include "app/GuiViews.h"

#include "app/DesktopPlatform.h"
#include "app/TransferViews.h"
#include "app/WindowHooks.h"
#include "banks/BankViews.h"
#include "banks/ListBox_Prog_Class.h"
#include "banks/P_BANK.h"
#include "banks/writesnd.h"
#include "core/app/Migration_Module.h"
#include "core/banks/Bank_Module.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/base/SingleInstances.h"
#include "core/dialogs/QSnapShots.h"
#include "core/generators/ParentSources.h"
#include "core/params/Module_GenSupport.h"
#include "core/phantom/PhantomClass.h"
#include "core/startup/Startup.h"
#include "dialogs/SNAP.h"
#include "dialogs/renwin.h"
#include "editor/EditX.h"
#include "editor/EditXCommands.h"
#include "editor/EditXView.h"
#include "editor/FlashSQ.h"
#include "generators/SndGen.h"
#include "generators/SndMutCont.h"
#include "globals/GlobalsWindows.h"
#include "library/LIBWIN.h"
#include "menus/BankManagerMenus.h"
#include "menus/SharedMenuBar.h"
#include "performance/MousePad.h"
#include "performance/StatWin.h"
#include "performance/VPiano.h"
#include "sequencer/SeqAE.h"
#include "setup/SetupViews.h"

namespace GuiViews {

namespace {

PhantomClass* phantom()
{
    return FileH::PhC.get();
}

// What the program drag coordinator reaches of the phantom collection.
void installPhantomDrags()
{
    drag_Class_Prg::PhantomAccess& access = drag_Class_Prg::Hooks().Phantom;
    access.Active = [] { return phantom() && phantom()->ACTIVE; };
    access.AssertBP = [](long long& bank, long long& prog) {
        PhantomClass* phc = phantom();
        if (phc)
            phc->BindHome();
        if (!phc || !phc->assert_BP())
            return false;
        bank = phc->phan_BANK;
        prog = phc->phan_PROG;
        return true;
    };
    access.Program = [](long long row) -> MH_Program* {
        PhantomClass* phc = phantom();
        if (!phc || row < 0 || row > 127)
            return nullptr;
        MH_Program* program = phc->PHAN_P[size_t(row)].get();
        // A program that did not come whole is never dragged.
        return program && program->OK() ? program : nullptr;
    };
    // Update_Row writes nothing while a factory bank is shown.
    access.UpdateRow = [](long long row) {
        if (PhantomClass* phc = phantom())
            phc->Update_Row(row);
    };
    access.FormatPhan = [](long long row) { return PhantomClass::FormatPhan(row); };
}

// What the drag coordinator and the phantom banks' Top Offspring import
// reach of the genetics pane.
void installOffspring()
{
    drag_Class_Prg::OffspringAccess& access = drag_Class_Prg::Hooks().Offspring;
    access.TopKid = [](long long row) -> const MH_Program* {
        return row >= 0 && row < Module_GenSupport::TopKidsCount && row < Module_GenSupport::TopKids.size()
                   ? Module_GenSupport::TopKids[row].get()
                   : nullptr;
    };
    access.Kid = [](long long row) -> const MH_Program* {
        return row >= 0 && row < (long long)Module_GenSupport::MW_Kid.size()
                   ? Module_GenSupport::MW_Kid[size_t(row)].get()
                   : nullptr;
    };
    access.AddToTop = [](const MH_Program& program) { SndGen::instance().SndMut->AddToTopOf(program); };
    PhantomClass::Hooks().TopOffspring = &Module_GenSupport::TopKidBlocks;
}

// What the bank operations reach of the bank manager and the program-write
// dialog; neither is made by it.
void installBankWindows()
{
    Bank_Module::Installed& banks = Bank_Module::Hooks();
    banks.Update_Captions = [] {
        if (P_BANK::exists())
            P_BANK::instance().Update_Captions();
    };
    banks.WriteCategoryChosen = [](long long category) {
        if (writesnd::exists())
            writesnd::instance().ChooseCategory(category);
    };
}

// What the phantom banks' editing opens: the editor window and the rename
// dialog, each made on its first reference as before.
void installPhantomWindows()
{
    PhantomClass::Installed& phantoms = PhantomClass::Hooks();
    phantoms.ShowEditor = [] {
        EditX& editor = EditX::instance();
        editor.show();
        editor.raise();
        editor.activateWindow();
    };
    phantoms.RenameDialog = [](long long row) { renwin::instance().Set_RenamePhan(row); };
}

// The windows' files written at quit.
void installQuitWriters()
{
    Migration_Module::Installed& quit = Migration_Module::Hooks();
    quit.SaveGeneratorPresets = [] {
        if (SndGen::exists())
            SndGen::instance().SavePresets();
    };
    // The pad lives until the program ends once opened: its preset is kept.
    quit.SavePadFile = [] {
        if (MousePad::exists())
            MousePad::instance().File_Save_Pad();
    };
}

// The calls from a window into one above it in the GUI's floors, besides
// those of InstallWindowHooks.
void installWindowsAbove()
{
    SeqAE::Installed& sequencer = SeqAE::Hooks();
    sequencer.EditorPanel = []() -> SeqAE& { return *EditX::instance().SQ; };
    sequencer.ShowZoom = [](long long track) { FlashSQ::instance().ShowMe(track); };
    SNAP::Hooks().ShowEditor = [] { BringUp(EditX::instance()); };
    QSnapShots::Hooks().ListAdded = [](long long index) {
        if (SNAP::exists())
            SNAP::instance().Added(index);
    };
    // The librarian view builds its bank list as a list of bank memory.
    LIBWIN::Hooks().MakeBankList = [](QWidget* parent) -> BankProgramList* { return new ListBox_Prog_Class(parent); };
}

} // namespace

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
    // The bank manager's one bar shows the menus of the view on show; the
    // handlers serve all three and are bound once.
    P_BANK::Hooks().MenuBars = [](QWidget& window, long long view) {
        if (!SharedMenuBar::WindowBar(window))
            SharedMenuBar::BindHandlers(window, P_BANK::MenuHandlers());
        BankManagerMenus::Install(window, view);
    };
    GlobalsWindows::InstallView();
    StatWin::InstallView();
    installBankWindows();
    installPhantomDrags();
    installPhantomWindows();
    installOffspring();
    installQuitWriters();
    installWindowsAbove();
    // A line left out above fails here at once, and in the tests.
    Q_ASSERT_X(UnsetHooks().isEmpty(), "GuiViews::InstallAll", qPrintable(UnsetHooks().join(u", ")));
}

QStringList UnsetHooks()
{
    QStringList unset = Startup::UnsetHooks();
    const auto check = [&unset](const char* name, bool set) {
        if (!set)
            unset.append(QString::fromLatin1(name));
    };
#define ZV_CHECK(name, hook) check(name, bool(hook))
    const drag_Class_Prg::Installed& drags = drag_Class_Prg::Hooks();
    ZV_CHECK("drag_Class_Prg::Phantom.Active", drags.Phantom.Active);
    ZV_CHECK("drag_Class_Prg::Phantom.AssertBP", drags.Phantom.AssertBP);
    ZV_CHECK("drag_Class_Prg::Phantom.Program", drags.Phantom.Program);
    ZV_CHECK("drag_Class_Prg::Phantom.UpdateRow", drags.Phantom.UpdateRow);
    ZV_CHECK("drag_Class_Prg::Phantom.FormatPhan", drags.Phantom.FormatPhan);
    ZV_CHECK("drag_Class_Prg::Offspring.TopKid", drags.Offspring.TopKid);
    ZV_CHECK("drag_Class_Prg::Offspring.Kid", drags.Offspring.Kid);
    ZV_CHECK("drag_Class_Prg::Offspring.AddToTop", drags.Offspring.AddToTop);
    ZV_CHECK("PhantomClass::TopOffspring", PhantomClass::Hooks().TopOffspring);
    ZV_CHECK("PhantomClass::ShowEditor", PhantomClass::Hooks().ShowEditor);
    ZV_CHECK("PhantomClass::RenameDialog", PhantomClass::Hooks().RenameDialog);
    ZV_CHECK("Migration_Module::SaveGeneratorPresets", Migration_Module::Hooks().SaveGeneratorPresets);
    ZV_CHECK("Migration_Module::SavePadFile", Migration_Module::Hooks().SavePadFile);
    ZV_CHECK("QSnapShots::ListAdded", QSnapShots::Hooks().ListAdded);
    ZV_CHECK("Bank_Module::Update_Captions", Bank_Module::Hooks().Update_Captions);
    ZV_CHECK("Bank_Module::WriteCategoryChosen", Bank_Module::Hooks().WriteCategoryChosen);
    ZV_CHECK("EditX::ShowBankOnLine", EditX::Hooks().ShowBankOnLine);
    ZV_CHECK("EditX::CloseEveryWindow", EditX::Hooks().CloseEveryWindow);
    ZV_CHECK("VPiano::ShowTransparency", VPiano::Hooks().ShowTransparency);
    ZV_CHECK("renwin::RedrawLibraryLists", renwin::Hooks().RedrawLibraryLists);
    ZV_CHECK("SeqAE::EditorPanel", SeqAE::Hooks().EditorPanel);
    ZV_CHECK("SeqAE::ShowZoom", SeqAE::Hooks().ShowZoom);
    ZV_CHECK("SNAP::ShowEditor", SNAP::Hooks().ShowEditor);
    ZV_CHECK("LIBWIN::MakeBankList", LIBWIN::Hooks().MakeBankList);
    ZV_CHECK("P_BANK::MenuBars", P_BANK::Hooks().MenuBars);
#undef ZV_CHECK
    return unset;
}

} // namespace GuiViews
