#pragma once
// The editor's pop-up dispatchers: a program operation chosen by code, a
// window or transfer chosen by its action, a tool window chosen by code, and
// the library's category menu. Their callers (menu items, toolbar buttons,
// the bank lists' menus, the rename dialog, the snapshot list) pass what the
// user chose; a code, action or kind without an entry does nothing.

#include <QString>

class MH_Program;

namespace ModPop {

// Program operations of ProgramListMenu. bank and program address a slot of
// bank memory where the operation names one.
enum class ProgramOp : long long {
    CopyBankProgram = 1,   // the copy buffer then holds that program alone
    CopyEditProgram = 2,   // the instrument's edit buffer, when it answers
    PasteToEdit = 3,       // copy buffer entry 0 becomes the edit buffer, sent
    PasteToBank = 4,       // the copy buffer into bank memory from the slot on
    SaveBankProgram = 5,   // a single-program file
    LoadProgram = 6,       // a single-program file, sent as the edit buffer
    InitializeBankSlot = 7,
    InitializeEdit = 8,
    RenameBankProgram = 9, // banks 0-3 only
    SaveEditProgram = 12,
    LoadProgramFile = 15,  // as LoadProgram
};

// Tool windows of AccessPRO.
enum class ToolWindow : long long {
    Genetics = 503,
    Morpher = 505,
    Snapshots = 506,
    SequenceTemplates = 700,
    XYPad = 741,
    AddSnapshot = 800, // no window: the edit buffer joins the snapshots
};

// The windows and transfers of EditorsListMenu.
enum class EditorAction {
    Receive, // the instrument is asked for its edit buffer
    Send,    // the edit buffer is shown again and sent as an edit-buffer dump
    Write,   // the edit buffer is asked for; its arrival opens the write dialog
    Global,  // the global settings window of the selected model
    Piano,   // the virtual piano window
};

void ProgramListMenu(long long code, long long bank, long long program);
void EditorsListMenu(EditorAction action);
// The two further arguments are not read.
void AccessPRO(long long code, long long = 0, long long = 0);

// Pops up the 32 library categories at the mouse and returns the chosen one
// (0-31), or -1 when the menu is dismissed.
long long SetCategory();
// Pops up the category menu and gives the choice to the target of kind: "RN"
// the open rename dialog's pending category, "ED" the edit buffer, which is
// then sent to the instrument. bank and program are not read.
void CatMenu_Pop(const QString& kind, long long bank, long long program);

// What the items reach in the program library and the snapshot store, which
// are built after the editor: their members, set in
// Startup::ConnectSubsystems. Each acts on the library in use and does nothing
// while there is none; until they are set the copy and paste items do
// nothing, the categories have no names and AddSnapshot does nothing.
struct Installed {
    // A copy of the program becomes the copy buffer's only entry.
    std::function<void(const MH_Program& program)> CopyProgram;
    // The instrument is asked for its edit buffer, which the copy buffer takes.
    std::function<void()> CopyEditProgram;
    // Copy buffer entry 0 becomes the edit buffer, sent.
    std::function<void()> PasteToEdit;
    // The copy buffer into bank memory from the slot on.
    std::function<void(long long bank, long long program)> PasteToBank;
    // The library's name of category 0-31; empty without a library.
    std::function<QString(long long category)> CategoryName;
    // The snapshot store: a copy of the program joins the snapshots.
    std::function<void(const MH_Program& program)> AddSnapshot;

    // Every member, for the roots' check that none is left unset.
    template <class F>
    void Members(F&& f) const
    {
        f("CopyProgram", CopyProgram);
        f("CopyEditProgram", CopyEditProgram);
        f("PasteToEdit", PasteToEdit);
        f("PasteToBank", PasteToBank);
        f("CategoryName", CategoryName);
        f("AddSnapshot", AddSnapshot);
    }
};
Installed& Hooks();

} // namespace ModPop
