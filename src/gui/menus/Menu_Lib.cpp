/*
 * Describes the menus of the library view as constant tables and builds them once, in the
 * constructor. Bank and librarian rows sit side by side in one bar, each with their own commands,
 * so both sets of shortcuts are live together. Rows with an empty caption hang below the entry
 * named in their fourth field and become hidden actions owned by it. The last four menus take
 * their rows from BankManagerMenus, as in the bank view's bar.
 */
#include "menus/Menu_Lib.h"

#include "menus/BankManagerMenus.h"

namespace {

using Item = SharedMenuBar::ItemSpec;
using Kind = SharedMenuBar::Kind;
using Id = MenuCommand;

const Item kFile[] = {
    {Id::m_File_LoadAll, "Load All Zuvov Data", "Cmd+O"},
    {Id::m_File_SaveAll, "Save All Zuvov Data", "Cmd+S"},
    {"UntitledSeparator", "-"},
    {Id::m_File_ProgramBanks, "Program Banks", "F2"},
    {Id::m_File_ProgramLibrary, "Zuvov Bank Manager/Librarian", "F3"},
    {Id::m_File_PhantomBanks, "Phantom Program Banks", "F4"},
    {"UntitledSeparator1", "-"},
    // Ctrl+W is not this view's Close.
    {Id::m_File_Quit, "Close", "Cmd+Q"},
};

// The fourth field repeats the name of the command in the row above, since a command row is named
// after its id. If the two differ, buildMenu finds no parent and throws. The entry must also come
// before the row that hangs below it.
const Item kBank[] = {
    {Id::m_Bank_Copy, "Copy", "Cmd+C"},
    {"UntitledMenu26", "", "", "m_Bank_Copy"},
    {Id::m_Bank_Paste, "Paste", "Cmd+V"},
    {"UntitledMenu25", "", "", "m_Bank_Paste"},
    {Id::m_Bank_Rename, "Rename", "Cmd+N"},
    {"UntitledMenu24", "", "", "m_Bank_Rename"},
    {Id::m_Bank_Initialize, "Initialize", "Cmd+I"},
    {"UntitledMenu23", "", "", "m_Bank_Initialize"},
    {Id::m_Bank_EditProgramFromBank, "Edit Program From Bank", "Cmd+E"},
    {"UntitledMenu22", "", "", "m_Bank_EditProgramFromBank"},
    {"UntitledMenu6", "-"},
    {Id::m_Bank_NewBank, "New Bank"},
    {"UntitledMenu5", "-"},
    {Id::m_BankLoad, "Load Bank Data", "Cmd+Shift+O"},
    {Id::m_BankSave, "Save Bank Data As", "Cmd+Shift+S"},
    {"UntitledSeparator4", "-"},
    {Id::Bank_Search, "Search", "Cmd+F"},
};

// Copy, Paste and Rename also exist in the Bank menu, so the keys must differ: Copy is
// Ctrl+Shift+Alt+C here and Ctrl+C there. Qt triggers neither action when two live ones share a
// key sequence. UntitledMenu13 hangs below a separator, which works because a separator is an
// action without a menu, like a plain entry.
const Item kLibrarian[] = {
    {Id::Librarian_Copy, "Copy", "Cmd+Shift+Option+C"},
    {"UntitledMenu20", "", "", "Librarian_Copy"},
    {Id::Librarian_Paste, "Paste", "Cmd+Shift+Option+V"},
    {"UntitledMenu19", "", "", "Librarian_Paste"},
    {Id::Librarian_Cut, "Cut", "Cmd+Shift+Option+X"},
    {"UntitledMenu18", "", "", "Librarian_Cut"},
    {Id::Librarian_Delete, "Delete", "Cmd+Shift+Option+D"},
    {"UntitledMenu17", "", "", "Librarian_Delete"},
    {Id::Librarian_EditProgramFromLib, "Edit Program From Lib", "Cmd+Shift+Option+E"},
    {"UntitledMenu16", "", "", "Librarian_EditProgramFromLib"},
    {Id::Librarian_Rename, "Rename Program", "Cmd+Shift+Option+N"},
    {"UntitledMenu15", "", "", "Librarian_Rename"},
    {"UntitledMenu3", "-"},
    {Id::Librarian_New, "New Library"},
    {"UntitledMenu2", "-"},
    {Id::Librarian_ClearCategory, "Clear Category"},
    {"UntitledMenu14", "", "", "Librarian_ClearCategory"},
    {"UntitledMenu1", "-"},
    {"UntitledMenu13", "", "", "UntitledMenu1"},
    {Id::Librarian_LoadFile, "Load Library File"},
    {Id::Librarian_Save, "Save Library As"},
    {"UntitledMenu0", "-"},
    {Id::Librarian_LoadFromUserBank, "Load From User Bank Data"},
    {Id::Librarian_AddTopOffspring, "Add From Top Offspring"},
};

// Unlike the A to C rows of the bank view, these carry no index, so a handler gets -1.
const Item kMidi[] = {
    {Id::MIDI_MidiSetup, "MIDI Setup", "Cmd+M"},
    {Id::MIDI_GlobalSettings, "Global Settings", "Cmd+G"},
    {"UntitledSeparator2", "-"},
    {Id::m_MIDI_ReceiveBank, "Receive Bank", "Cmd+R"},
    {Id::m_MIDI_TransmitBank, "Transmit Bank", "Cmd+T"},
};

// Left to right; the Bank menu is named FileMenu, the File menu UntitledMenu8.
const SharedMenuBar::MenuSpec kMenus[] = {
    {"UntitledMenu8", "&File", kFile},
    {"FileMenu", "&Bank", kBank},
    {"LibrarianMenu", "&Librarian", kLibrarian},
    {"MIDIMenu", "&MIDI", kMidi},
    {"SoundGeneratorsMenu", "Sound &Generators", BankManagerMenus::kGenerators},
    {"Options", "&Options", BankManagerMenus::kOptions},
    {"ViewMenu", "&View", BankManagerMenus::kView},
    {"HelpMenu", "&Help", BankManagerMenus::kHelp},
};

} // namespace

Menu_Lib& Menu_Lib::instance()
{
    return SharedInstance<Menu_Lib>();
}

Menu_Lib::Menu_Lib()
{
    setObjectName(QStringLiteral("Menu_Lib"));
    Build(kMenus);
}
