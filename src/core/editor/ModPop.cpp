/*
 * Carries out the choices made in the editor's and program lists' menus. Each dispatcher turns a
 * code into a single action and passes it on: to the library through the installed hooks, to the
 * instrument through the sending routines, to the file layer, or to the windows through their
 * view. Hooks, view and programs may each be absent, in which case the action that needs them
 * quietly does nothing. The category menu is different in that it returns a choice, which is then
 * applied according to the kind of caller.
 */
#include "core/editor/ModPop.h"

#include "core/app/Files_Module.h"
#include "core/app/New_Fun_Module.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Model.h"
#include "core/base/Programs.h"
#include "core/base/ToolWindowsView.h"
#include "core/midi/Transmit_Support.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "platform/PopupMenus.h"

#include <QCursor>

namespace ModPop {

namespace {

// The rename dialog serves the instrument's banks only (A to D).
constexpr long long LAST_RENAMED_BANK = 3;

// The program of bank memory at (bank, program); none outside bank memory.
MH_Program* bankProgram(long long bank, long long program)
{
    // The range is tested before the table is indexed; a slot within range may still hold no
    // program, so callers test the result either way. The pointer is borrowed, and bank memory
    // keeps ownership.
    if (bank < 0 || bank >= Declaration_Module::BANK_SLOTS || program < 0
        || program >= Declaration_Module::PROGRAMS_PER_BANK)
        return nullptr;
    return Declaration_Module::ZUV_PROG[bank][program].get();
}

void saveProgram(const MH_Program& program)
{
    Files_Module::F_SAVE(Files_Module::FileKind::SingleProgram, QString::fromLatin1(program.trimName()), 0,
                         ZZZZZ::Format_MH_Program_Edit(program));
}

// Looked up anew for each command, so a view installed later is found; the result may be null.
ToolWindowsView* tools()
{
    return ToolWindowsView::Installed();
}

} // namespace

// Built on the first call, so it can be filled at start-up whatever the order in which other
// globals are set up. Callers share this one object, and a hook stays empty until it is set.
Installed& Hooks()
{
    static Installed installed;
    return installed;
}

// The code is cast without a check, but a number that matches no case falls through the switch and
// does nothing. Bank and program matter only to the cases that act on a bank slot.
void ProgramListMenu(long long code, long long bank, long long program)
{
    const Installed& library = Hooks();
    switch (static_cast<ProgramOp>(code)) {
    case ProgramOp::CopyBankProgram:
        if (MH_Program* source = bankProgram(bank, program); source && library.CopyProgram)
            library.CopyProgram(*source);
        break;
    case ProgramOp::CopyEditProgram:
        if (library.CopyEditProgram)
            library.CopyEditProgram();
        break;
    case ProgramOp::PasteToEdit:
        if (library.PasteToEdit)
            library.PasteToEdit();
        break;
    case ProgramOp::PasteToBank:
        if (library.PasteToBank)
            library.PasteToBank(bank, program);
        break;
    case ProgramOp::SaveBankProgram:
        if (const MH_Program* source = bankProgram(bank, program))
            saveProgram(*source);
        break;
    // Both codes lead to the same file load.
    case ProgramOp::LoadProgram:
    case ProgramOp::LoadProgramFile:
        Files_Module::F_LOAD(Files_Module::FileKind::SingleProgram, QString(), 0, 0);
        break;
    // A fresh program is initialized and sent to the slot; this case does not change bank memory
    // itself.
    case ProgramOp::InitializeBankSlot: {
        MH_Program fresh;
        fresh.INITIALIZE();
        ZZZZZ::Send_Write_Program(fresh, bank, program);
        break;
    }
    case ProgramOp::InitializeEdit: {
        MH_Program fresh;
        fresh.INITIALIZE();
        ZZZZZ::Send_Edit_Program(fresh, true);
        break;
    }
    case ProgramOp::RenameBankProgram:
        // Bank memory reaches further than the rename dialog: bank 3 goes on, while bank 4 stops
        // here although it has a slot. A negative bank is turned away by the lookup below.
        if (bank > LAST_RENAMED_BANK)
            break;
        if (const MH_Program* source = bankProgram(bank, program))
            if (ToolWindowsView* view = tools())
                view->Set_Rename(*source, bank, program, QStringLiteral("BN"));
        break;
    case ProgramOp::SaveEditProgram:
        if (Declaration_Module::EVL_EDIT)
            saveProgram(*Declaration_Module::EVL_EDIT);
        break;
    }
}

void EditorsListMenu(EditorAction action)
{
    switch (action) {
    case EditorAction::Receive:
        ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_EDIT_BUFFER, 0, 0);
        break;
    case EditorAction::Send:
        if (Declaration_Module::EVL_EDIT)
            ZZZZZ::Send_Edit_Program(*Declaration_Module::EVL_EDIT, true);
        break;
    case EditorAction::Write:
        // The edit buffer is asked for; its arrival opens the write dialog.
        Transmit_Support::req_DUMP_toWRITE();
        break;
    // Each of these two models has its own window; with another model selected, nothing opens.
    case EditorAction::Global:
        if (ToolWindowsView* view = tools()) {
            if (ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_DESKTOP)
                view->ShowGlbDK();
            else if (ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_KEYBOARD)
                view->ShowGlbKB();
        }
        break;
    case EditorAction::Piano:
        if (ToolWindowsView* view = tools())
            view->ShowPiano();
        break;
    }
}

void AccessPRO(long long code, long long, long long)
{
    // May be null, so each window case tests it. Adding a snapshot needs no window and works
    // without it.
    ToolWindowsView* view = tools();
    switch (static_cast<ToolWindow>(code)) {
    case ToolWindow::Genetics:
        if (view)
            view->ShowGen(false);
        break;
    case ToolWindow::Morpher:
        if (view)
            view->ShowGen(true);
        break;
    case ToolWindow::Snapshots:
        if (view)
            view->ShowSnapshots();
        break;
    case ToolWindow::SequenceTemplates:
        if (view)
            view->ShowSequenceTemplates();
        break;
    case ToolWindow::XYPad:
        // The pad window sets MousePad_ON when it opens: until then it is
        // created and centred, afterwards only shown.
        if (view)
            view->ShowPad(!New_Fun_Module::MousePad_ON);
        break;
    case ToolWindow::AddSnapshot:
        // Needs both an edit program and the hook, whose target makes the copy.
        if (Declaration_Module::EVL_EDIT && Hooks().AddSnapshot)
            Hooks().AddSnapshot(*Declaration_Module::EVL_EDIT);
        break;
    }
}

long long SetCategory()
{
    // Built anew each time: the menu shows the library's current names.
    PopupMenus::Menu menu;
    // Each entry's tag is its category number, so picking the sixth entry returns 5. Without the
    // name hook the entries are blank but keep their tags.
    for (long long i = 0; i < Categories::COUNT; ++i)
        menu.addItem(Hooks().CategoryName ? Hooks().CategoryName(i) : QString(), i);
    const PopupMenus::Menu::Entry* chosen = PopupMenus::exec(menu, QCursor::pos());
    // A menu closed without a choice gives no entry; that and a tag outside the categories both
    // return -1, which callers take as no change.
    if (!chosen || chosen->tag < 0 || chosen->tag >= Categories::COUNT)
        return -1;
    return chosen->tag;
}

// The menu opens before the kind is looked at, so with an unknown kind the choice is simply
// dropped. The two unnamed numbers are not used.
void CatMenu_Pop(const QString& kind, long long, long long)
{
    const long long category = SetCategory();
    if (category < 0)
        return;
    // For the rename dialog the choice only goes to the view; no program is changed or sent here.
    if (kind == QLatin1String("RN")) {
        if (ToolWindowsView* view = tools())
            view->SetRenameCategory(category);
    } else if (kind == QLatin1String("ED")) {
        if (!Declaration_Module::EVL_EDIT)
            return;
        // The category is set first because the whole edit program is sent right after, and must
        // already carry it.
        Declaration_Module::EVL_EDIT->SetCat(category);
        ZZZZZ::Send_Edit_Program(*Declaration_Module::EVL_EDIT, true);
    }
}

} // namespace ModPop
