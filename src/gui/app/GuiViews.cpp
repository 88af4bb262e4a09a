#include "app/GuiViews.h"

#include "app/DesktopPlatform.h"
#include "app/SelectMO.h"
#include "app/WindowHooks.h"
#include "banks/BankViews.h"
#include "banks/M_REC.h"
#include "banks/M_TRAN.h"
#include "banks/WinPrgSend.h"
#include "banks/ListBox_Prog_Class.h"
#include "banks/P_BANK.h"
#include "banks/writesnd.h"
#include "core/app/Migration_Module.h"
#include "core/banks/Bank_Module.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/base/BankListsView.h"
#include "core/base/BankManagerView.h"
#include "core/base/BankReceptionView.h"
#include "core/base/BankTransmissionView.h"
#include "core/base/DebugView.h"
#include "core/base/EditorCommandsView.h"
#include "core/base/EditorView.h"
#include "core/base/GlobalsView.h"
#include "core/base/HookMembers.h"
#include "core/base/ModelSelectionView.h"
#include "core/base/OSUpdateView.h"
#include "core/base/PianoView.h"
#include "core/base/ProgramWriteView.h"
#include "core/base/QuestionBoxView.h"
#include "core/base/SequenceTemplatesView.h"
#include "core/base/SetupView.h"
#include "core/base/SingleInstances.h"
#include "core/base/StatusPopupView.h"
#include "core/base/StepEditorView.h"
#include "core/base/ToolWindowsView.h"
#include "core/dialogs/QSnapShots.h"
#include "core/generators/ParentSources.h"
#include "core/params/Module_GenSupport.h"
#include "core/phantom/PhantomClass.h"
#include "core/startup/Startup.h"
#include "dialogs/MesQ.h"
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
#include "sequencer/SeqEdit.h"
#include "sequencer/SeqlibWin.h"
#include "setup/ADOSUP.h"
#include "setup/Debug.h"
#include "setup/MIDI_IO.h"

#include <type_traits>

namespace GuiViews {

namespace {

// Every view interface the core shows things through, with the window's
// implementation of it and its name for the check.
template <class F>
void forEachView(F&& f)
{
    f("BankListsView", &BankViews::Lists());
    f("BankManagerView", &P_BANK::View());
    f("BankReceptionView", &M_REC::View());
    f("BankTransmissionView", &M_TRAN::View());
    f("DebugView", &Debug::View());
    f("EditorCommandsView", &EditorCommandsWindowView());
    f("EditorView", &EditorWindowView());
    f("GlobalsView", &GlobalsWindows::View());
    f("ModelSelectionView", &SelectMO::View());
    f("OSUpdateView", &ADOSUP::View());
    f("PianoView", &VPiano::View());
    f("ProgramWriteView", &WinPrgSend::View());
    f("QuestionBoxView", &MesQ::View());
    f("SequenceTemplatesView", &SeqlibWin::View());
    f("SetupView", &MIDI_IO::View());
    f("StatusPopupView", &StatWin::View());
    f("StepEditorView", &SeqEdit::View());
    f("ToolWindowsView", &ToolWindows());
}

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
    forEachView([](const char*, auto* view) {
        std::remove_pointer_t<decltype(view)>::Install(view);
    });
    InstallWindowHooks();
    P_BANK::Neighbour() = P_BANK::ProgramNeighbours();
    // The bank manager's one bar shows the menus of the view on show; the
    // handlers serve all three and are bound once.
    P_BANK::Hooks().MenuBars = [](QWidget& window, long long view) {
        if (!SharedMenuBar::WindowBar(window))
            SharedMenuBar::BindHandlers(window, P_BANK::MenuHandlers());
        BankManagerMenus::Install(window, view);
    };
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
    using HookMembers::UnsetMembers;
    QStringList unset = Startup::UnsetHooks();
    UnsetMembers(unset, "drag_Class_Prg", drag_Class_Prg::Hooks());
    UnsetMembers(unset, "PhantomClass", PhantomClass::Hooks());
    UnsetMembers(unset, "Migration_Module", Migration_Module::Hooks());
    UnsetMembers(unset, "QSnapShots", QSnapShots::Hooks());
    UnsetMembers(unset, "Bank_Module", Bank_Module::Hooks());
    UnsetMembers(unset, "EditX", EditX::Hooks());
    UnsetMembers(unset, "VPiano", VPiano::Hooks());
    UnsetMembers(unset, "renwin", renwin::Hooks());
    UnsetMembers(unset, "SeqAE", SeqAE::Hooks());
    UnsetMembers(unset, "SNAP", SNAP::Hooks());
    UnsetMembers(unset, "LIBWIN", LIBWIN::Hooks());
    UnsetMembers(unset, "P_BANK", P_BANK::Hooks());
    UnsetMembers(unset, "P_BANK::Neighbour", P_BANK::Neighbour());
    // Each view is the window's own: one missing, or another in its place,
    // would show nothing or show it elsewhere.
    forEachView([&unset](const char* name, auto* view) {
        if (std::remove_pointer_t<decltype(view)>::Installed() != view)
            unset.append(QString::fromLatin1(name));
    });
    return unset;
}

} // namespace GuiViews
