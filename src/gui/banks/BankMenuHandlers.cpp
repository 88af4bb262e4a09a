// The bank manager's menu commands, one handler per command item. Most forward
// to a service with a fixed argument, the current bank or the chosen item's
// index; Initialize, New Bank and Copy carry their own logic.

#include "banks/P_BANK.h"

#include "core/app/Files_Module.h"
#include "core/app/New_Fun_Module.h"
#include "core/app/SupportPage.h"
#include "core/banks/BankReception.h"
#include "core/banks/Bank_Module.h"
#include "core/base/CurrentProgram.h"
#include "core/base/Formats.h"
#include "core/base/Prefex_Module.h"
#include "core/base/ToolWindowsView.h"
#include "core/editor/ModPop.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/ZOR_Format.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/program/Declaration_Module.h"
#include "editor/EditX.h"
#include "editor/EditXCommands.h"
#include "globals/GlobalsWindows.h"
#include "library/LIBWIN.h"
#include "library/ListBox_ProgLib_Class.h"
#include "platform/Dialogs.h"

namespace {

using Files_Module::FileKind;
using Handler = P_BANK::Handler;
using Id = MenuCommand;

// Looked up each time a command runs, so the handlers hold no window pointer of their own.
P_BANK& window()
{
    return P_BANK::instance();
}

// Both LIBW and its LibGrid must exist before a Librarian command gets here.
ListBox_ProgLib_Class& libraryList()
{
    return *window().LIBW->LibGrid;
}

// Any answer other than Yes counts as a refusal.
bool yes(const QString& question)
{
    return Dialogs::MsgBox(question, Dialogs::YesNo | Dialogs::IconQuestion) == Dialogs::Yes;
}

// Null stands both for a selection outside the table and for an empty slot, so callers need a
// single test.
ProgramRef currentProgram()
{
    const long long bank = Program_Module::Cur_SBn;
    const long long program = Program_Module::Cur_SPr;
    if (bank < 0 || bank >= Declaration_Module::BANK_SLOTS || program < 0
        || program >= Declaration_Module::PROGRAMS_PER_BANK)
        return nullptr;
    return Declaration_Module::ZUV_PROG[bank][program];
}

// Puts an initialized program into the slot and writes it to the instrument.
void initializeSlot(long long bank, long long program)
{
    // A new object replaces the one in the slot, so anything still holding the old program keeps
    // it unchanged. newBank, by contrast, resets the programs in place.
    auto fresh = std::make_shared<MH_Program>();
    fresh->INITIALIZE();
    Declaration_Module::ZUV_PROG[bank][program] = fresh;
    fresh->Transmit(bank, program);
}

// In view 0 the current program is copied through PLIB; in view 1 the job goes to the bank list's
// hook with function number 0. In other views, or without PLIB or the hook, nothing happens.
void copyBank()
{
    if (window().VIEW_TYPE == 0) {
        if (const ProgramRef program = currentProgram(); program && new_sup_module::PLIB)
            new_sup_module::PLIB->copy_Add_OneProgram(*program, false);
    } else if (window().VIEW_TYPE == 1) {
        if (const auto& execute = P_BANK::Neighbour().BankListExecute)
            execute(0);
    }
}

// View 0 initializes the current program, view 1 the rows selected in the bank list; both ask
// first. Other views do nothing.
void initializeBank()
{
    const long long bank = Program_Module::Cur_SBn;
    if (window().VIEW_TYPE == 0) {
        const ProgramRef program = currentProgram();
        if (!program)
            return;
        // Bank 0 and program 4 named Bass give "Initialize A: 5  Bass ?": the stored program
        // number counts from 0, the one shown from 1.
        const QString question = QStringLiteral("Initialize ") + new_sup_module::FormatBank(bank)
                                 + QStringLiteral(": ") + QString::number(Program_Module::Cur_SPr + 1)
                                 + QStringLiteral("  ") + QString::fromLatin1(program->trimName())
                                 + QStringLiteral(" ?");
        if (yes(question))
            initializeSlot(bank, Program_Module::Cur_SPr);
        return;
    }
    if (window().VIEW_TYPE != 1 || bank < 0 || bank >= Declaration_Module::BANK_SLOTS)
        return;
    const P_BANK::Neighbours& lists = P_BANK::Neighbour();
    if (!lists.SelectedBankRows)
        return;
    // Kept as a copy, so that the same rows can be selected again once their slots have been
    // replaced.
    const std::vector<long long> rows = lists.SelectedBankRows();
    if (rows.empty())
        return;
    // The list words its own question for function 3. Without that hook the question is empty but
    // is still asked, so nothing is initialized unconfirmed.
    const QString question = lists.BankListFunctionString ? lists.BankListFunctionString(3) : QString();
    if (!yes(question))
        return;
    // Rows outside the bank are skipped, as initializeSlot indexes the table without a check of
    // its own.
    for (long long row : rows)
        if (row >= 0 && row < Declaration_Module::PROGRAMS_PER_BANK)
            initializeSlot(bank, row);
    if (lists.SetSelectedBankRows)
        lists.SetSelectedBankRows(rows);
}

void newBank()
{
    const long long bank = Program_Module::Cur_SBn;
    if (bank < 0 || bank >= Declaration_Module::BANK_SLOTS)
        return;
    const int answer = Dialogs::MsgBox(QStringLiteral("Would you like to save changes to the  ")
                                           + Prefex_Module::SYNTH_NAME() + QStringLiteral("  Bank?"),
                                       Dialogs::YesNoCancel | Dialogs::IconQuestion);
    // Cancel, or any answer other than Yes and No, leaves the bank as it was. No goes straight on
    // to emptying it.
    if (answer != Dialogs::Yes && answer != Dialogs::No)
        return;
    // A bank the user wanted kept is only emptied once it is on disk.
    if (answer == Dialogs::Yes && !Files_Module::F_SAVE(FileKind::ProgramBank, QString(), bank, QByteArray()))
        return;
    // Only filled slots are reset; an empty slot stays empty.
    for (const ProgramRef& program : Declaration_Module::ZUV_PROG[bank])
        if (program)
            program->INITIALIZE();
    // Display and transmission come after the loop, so both work from the finished bank, and it is
    // sent as one bank rather than program by program.
    Bank_Module::Display_Banks();
    ZOR_Format::Z08_TRANSMIT_BANK(bank);
}

void editFromLibrary()
{
    ListBox_ProgLib_Class& list = libraryList();
    const long long row = list.ListIndex();
    // A row that the list rejects ends the command here, with the bank manager still open and
    // nothing sent.
    if (list.notAsserted(row))
        return;
    // The program is sent before the windows change places, while the list that supplies it is
    // still showing.
    list.SEND(row);
    window().hide();
    BringUp(EditX::instance());
}

// A Librarian command acts only in the library view.
Handler inLibraryView(std::function<void()> action)
{
    // The view is tested when the command is chosen, not when the table is built, so one table
    // serves all views. The item index is dropped.
    return [action = std::move(action)](int) {
        if (window().VIEW_TYPE == 1)
            action();
    };
}

// Adapts an action without arguments to the handler's signature by dropping the item index.
Handler plain(std::function<void()> action)
{
    return [action = std::move(action)](int) { action(); };
}

// A phantom view command goes to the phantom collection's operation for it.
Handler phantom(MenuCommand command)
{
    // The command is captured by value, so one hook can tell the phantom commands apart. The hook
    // is read at each call, so it may be set after the table is built; while it is unset the
    // command does nothing.
    return [command](int index) {
        if (const auto& menu = P_BANK::Neighbour().PhantomMenu)
            menu(command, index);
    };
}

// The member pointer lets one helper serve the tool windows whose show function takes a single
// bool, such as ShowGen and ShowPad. Without an installed view the call does nothing.
void showTool(void (ToolWindowsView::*show)(bool), bool argument)
{
    if (ToolWindowsView* tools = ToolWindowsView::Installed())
        (tools->*show)(argument);
}

// The View commands pass 0 for expanded, 1 for name only and 2 for names with category.
void listViewMode(long long mode)
{
    if (const auto& change = P_BANK::Neighbour().ChangeListViewMode)
        change(mode);
}

std::map<MenuCommand, Handler> makeHandlers()
{
    // A function rather than a stored number: the table is built once, but the current bank must
    // be read each time a command runs.
    const auto current = [] { return Program_Module::Cur_SBn; };
    std::map<MenuCommand, Handler> h;
    // File.
    h[Id::m_File_LoadAll] = plain([] { Files_Module::F_LOAD(FileKind::AllBanks, QString(), 0, 0); });
    h[Id::m_File_SaveAll] = plain([] { Files_Module::F_SAVE(FileKind::AllBanks, QString(), 0, QByteArray()); });
    h[Id::m_File_ProgramBanks] = plain(new_sup_module::Z08_SHOW_BANKS);
    h[Id::m_File_ProgramLibrary] = plain(new_sup_module::Z08_SHOW_LIB);
    h[Id::m_File_PhantomBanks] = plain(new_sup_module::Z08_SHOW_PHAN);
    // Goes through the window's close(), so its close event is handled as for the title bar's
    // button.
    h[Id::m_File_Quit] = plain([] { window().close(); });
    // MIDI.
    h[Id::MIDI_MidiSetup] = plain(MIDI_Module::Show_MIDI_Setup);
    h[Id::MIDI_GlobalSettings] = plain(GlobalsWindows::Open);
    h[Id::m_MIDI_ReceiveCur] = plain([] { ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_EDIT_BUFFER, 0, 0); });
    h[Id::m_MIDITransmitCur] = plain([] { ModPop::EditorsListMenu(ModPop::EditorAction::Send); });
    // For the commands with one item per bank, the item's index is passed on as the bank number.
    // Their single-item counterparts below use current() instead.
    h[Id::m_MIDI_Receive_Banks] = [](int index) { new_sup_module::Z08_RECEIVE_BANK(index); };
    h[Id::ReceiveBankAllBanks] = plain([] {
        // Set before the window opens: it reads it when it activates.
        MIDI_Module::Receive_TYPE = BankReception::ALL_BANKS;
        BankReception::instance().Show();
    });
    h[Id::m_MIDI_Transmit_Banks] = [](int index) { ZOR_Format::Z08_TRANSMIT_BANK(index); };
    h[Id::TransmitBankAllBanks] = plain(ZOR_Format::Z08_TRANSMIT_ALL_BANKS);
    h[Id::m_MIDI_ReceiveBank] = plain([current] { new_sup_module::Z08_RECEIVE_BANK(current()); });
    h[Id::m_MIDI_TransmitBank] = plain([current] { ZOR_Format::Z08_TRANSMIT_BANK(current()); });
    // Sound Generators, Options, View, Help.
    h[Id::Generator_Genetics] = plain([] { showTool(&ToolWindowsView::ShowGen, false); });
    h[Id::Generator_Morpher] = plain([] { showTool(&ToolWindowsView::ShowGen, true); });
    h[Id::Options_Piano] = plain([] { ModPop::EditorsListMenu(ModPop::EditorAction::Piano); });
    // The flag is read at the click. While it is false, true is passed and the pad is created and
    // centred; otherwise the existing pad is brought up.
    h[Id::Options_XYPad] = plain([] { showTool(&ToolWindowsView::ShowPad, !New_Fun_Module::MousePad_ON); });
    h[Id::ViewExpanded] = plain([] { listViewMode(0); });
    h[Id::ViewNameOnly] = plain([] { listViewMode(1); });
    h[Id::ViewNamesandCategory] = plain([] { listViewMode(2); });
    h[Id::Help_About] = plain([] {
        if (ToolWindowsView* tools = ToolWindowsView::Installed())
            tools->ShowAbout(true);
    });
    h[Id::Help_HelpOnLine] = plain(SupportPage::Open);
    // Phantom view.
    for (MenuCommand command :
         {Id::ph_EditNewCollection, Id::ph_FileLoadBankCollectionFile, Id::ph_FileSaveBankCollectionFile,
          Id::ph_FileLoadBankFrom, Id::ph_UserBankBank, Id::ph_LoadFromGeneticsTopOffSpring, Id::ph_ExportBankSyx,
          Id::ph_EditCopy, Id::ph_EditPaste, Id::ph_EditAddCurrentProgram, Id::ph_EditInitialize,
          Id::ph_EditClearBank, Id::ph_EditAddIntializedbank, Id::ph_DumptoUserBank})
        h[command] = phantom(command);
    // Bank.
    h[Id::m_Bank_Copy] = plain(copyBank);
    // The paste goes to the currently selected bank and program, read when the command runs.
    h[Id::m_Bank_Paste] = plain([] {
        if (new_sup_module::PLIB)
            new_sup_module::PLIB->copy_PasteToBank(Program_Module::Cur_SBn, Program_Module::Cur_SPr);
    });
    // Needs both a filled slot and an installed view. The bank and program go on counted from 0,
    // and "BN" is the same kind that the bank lists pass for their category menu.
    h[Id::m_Bank_Rename] = plain([] {
        ToolWindowsView* tools = ToolWindowsView::Installed();
        if (const ProgramRef program = currentProgram(); program && tools)
            tools->Set_Rename(*program, Program_Module::Cur_SBn, Program_Module::Cur_SPr, QStringLiteral("BN"));
    });
    h[Id::m_Bank_Initialize] = plain(initializeBank);
    h[Id::m_Bank_EditProgramFromBank] = plain([] {
        if (const ProgramRef program = currentProgram())
            ZZZZZ::Send_Edit_Program(*program, true);
    });
    h[Id::m_Banks_Load] = [](int index) { new_sup_module::Z08_LOAD_BANK(index); };
    h[Id::m_Banks_Save] = [](int index) { Files_Module::F_SAVE(FileKind::ProgramBank, QString(), index, QByteArray()); };
    h[Id::m_Bank_NewBank] = plain(newBank);
    h[Id::m_BankLoad] = plain([current] { new_sup_module::Z08_LOAD_BANK(current()); });
    h[Id::m_BankSave] = plain([current] { Files_Module::F_SAVE(FileKind::ProgramBank, QString(), current(), QByteArray()); });
    h[Id::Bank_Search] = plain([] {
        if (const auto& search = P_BANK::Neighbour().ShowSearch)
            search();
    });
    // Librarian.
    h[Id::Librarian_Copy] = inLibraryView([] { libraryList().fun_CopyProgramsFromLib(); });
    // The copied programs go into the category that is current at the time of the paste.
    h[Id::Librarian_Paste] = inLibraryView([] {
        if (new_sup_module::PLIB)
            libraryList().fun_Add_FromCopyToLib(new_sup_module::PLIB->Current_Cat);
    });
    // The copy must come first: once the rows are deleted there is nothing left to copy.
    h[Id::Librarian_Cut] = inLibraryView([] {
        libraryList().fun_CopyProgramsFromLib();
        libraryList().fun_DeleteSelected();
    });
    h[Id::Librarian_Delete] = inLibraryView([] { libraryList().fun_DeleteSelected(); });
    h[Id::Librarian_EditProgramFromLib] = inLibraryView(editFromLibrary);
    h[Id::Librarian_Rename] = inLibraryView([] { libraryList().RenameItem(); });
    h[Id::Librarian_New] = inLibraryView([] { libraryList().fun_New_Library(); });
    h[Id::Librarian_ClearCategory] = inLibraryView([] { libraryList().fun_DeleteCurrentCat(); });
    h[Id::Librarian_LoadFile] = inLibraryView([] { libraryList().Load_LibraryPrg_Import_As(); });
    // Unlike the other Librarian commands this one works in every view, since it needs PLIB and
    // not the list.
    h[Id::Librarian_Save] = plain([] {
        if (new_sup_module::PLIB)
            new_sup_module::PLIB->file_Save_Library_As(QString());
    });
    h[Id::Librarian_LoadFromUserBank] = inLibraryView([] { libraryList().fun_Add_BankToLib(); });
    h[Id::Librarian_AddTopOffspring] = inLibraryView([] { window().CopyFromTopToLib(); });
    return h;
}

} // namespace

const std::map<MenuCommand, P_BANK::Handler>& P_BANK::MenuHandlers()
{
    // Built on the first call and then shared. The table stays valid if the window is closed and
    // made again, because the handlers fetch the window anew.
    static const std::map<MenuCommand, Handler> handlers = makeHandlers();
    return handlers;
}
