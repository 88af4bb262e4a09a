/*
 * Connects lower layers to the windows they open without making them include those windows.
 * Requests arrive in two ways: through the ToolWindowsView object, whose overrides fetch the
 * target window and show it, and through function hooks that InstallWindowHooks fills in. The
 * targets are looked up when a request arrives, not when the hooks are set.
 */
#include "app/WindowHooks.h"

#include "app/About.h"
#include "app/Application.h"
#include "app/PrefWin.h"
#include "banks/PRBK_cont.h"
#include "banks/P_BANK.h"
#include "controls/CenterWithSize.h"
#include "controls/OnLineClass.h"
#include "core/base/ToolWindowsView.h"
#include "platform/Dialogs.h"
#include "dialogs/SNAP.h"
#include "dialogs/TransWin.h"
#include "dialogs/renwin.h"
#include "editor/EditX.h"
#include "editor/EditXCommands.h"
#include "generators/SndGen.h"
#include "globals/GlbDK.h"
#include "globals/GlbKB.h"
#include "library/ListBox_ProgLib_Class.h"
#include "performance/MousePad.h"
#include "performance/VPiano.h"
#include "sequencer/SeqEdit.h"
#include "sequencer/SeqFun.h"
#include "sequencer/SeqlibWin.h"

#include <QApplication>

namespace {

// The windows that the editor's commands, menus and pop-up dispatchers open.
class ToolWindows final : public ToolWindowsView {
public:
    void ShowGen(bool morpher) override { SndGen::instance().ShowGen(morpher); }
    void ShowSnapshots() override { BringUp(SNAP::instance()); }
    void ShowSequenceTemplates() override { BringUp(SeqlibWin::instance()); }

    // The caller decides which path applies: the bank manager's menu passes true while MousePad_ON
    // is false. Centring belongs to the first path alone.
    void ShowPad(bool create) override
    {
        if (create) {
            // Made and opened by its first reference, then centred.
            New_Fun_Module::CenterWithSize(&MousePad::instance());
            return;
        }
        BringUp(MousePad::instance());
    }

    void ShowGlbDK() override { GlbDK::instance().ShowMe(); }
    void ShowGlbKB() override { GlbKB::instance().ShowMe(); }
    void ShowPiano() override { BringUp(VPiano::instance()); }
    void ShowSequencerFunctions() override { BringUp(SeqFun::instance()); }
    void ShowStepEditor(long long first, long long track) override { SeqEdit::instance().ShowMe(first, track); }

    // The page is switched before the window is brought up. A view other than 0, 1 or 2 returns
    // early and brings nothing up.
    void ShowBankManager(long long view) override
    {
        P_BANK& manager = P_BANK::instance();
        switch (view) {
        case 0:
            manager.showBank();
            manager.PRX->show_BANKLIST();
            break;
        case 1:
            manager.showLib();
            break;
        case 2:
            manager.showPhan();
            break;
        default:
            return;
        }
        BringUp(manager);
    }

    void Set_Rename(const MH_Program& program, long long bank, long long number, const QString& kind) override
    {
        renwin::instance().Set_Rename(program, bank, number, kind);
    }

    void SetRenameCategory(long long category) override
    {
        // Tested first, because a change of category is no reason to create the rename dialog.
        if (renwin::exists())
            renwin::instance().SetCategory(category);
    }

    void ShowAbout(bool modal) override
    {
        if (modal)
            Dialogs::backend().runModal(*About::instance());
        else
            BringUp(*About::instance());
    }

    void ShowPreferences() override { BringUp(*PrefWin::instance()); }
};

} // namespace

namespace GuiViews {

ToolWindowsView& ToolWindows()
{
    // The leading :: reaches the class above; inside GuiViews the plain name means this function.
    static ::ToolWindows tools;
    return tools;
}

void InstallWindowHooks()
{
    EditX::Installed& editor = EditX::Hooks();
    editor.ShowBankOnLine = [] {
        // The status is refreshed only if the bank manager is there, so a status change does not
        // create it.
        if (P_BANK::exists())
            P_BANK::instance().STAT_OnLine->Status();
    };
    editor.CloseEveryWindow = [] { App::CloseEveryWindow(); };
    // The position goes on as the address of the caller's point, good only for the duration of
    // this call.
    VPiano::Hooks().ShowTransparency = [](QWidget* window, long long index, const QPoint& at) {
        TransWin::instance().ShowMe(window, index, &at);
    };
    // The library lists draw each row from its record as they paint.
    renwin::Hooks().RedrawLibraryLists = [] {
        // Searches all widgets, so library lists are found in whichever window they sit. update()
        // only schedules a paint, and repeated requests before it merge into one.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* list = qobject_cast<ListBox_ProgLib_Class*>(w))
                list->update();
    };
}

} // namespace GuiViews
