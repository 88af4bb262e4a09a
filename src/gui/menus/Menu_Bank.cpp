/*
 * Describes the menus of the bank view as constant tables and builds them once, in the
 * constructor. File, Bank and MIDI are written out here, while the last four menus take their rows
 * from BankManagerMenus, which the library view's bar uses too. Rows of a sub-menu name their
 * header as the parent, and the rows for banks A to C share one command and differ by index.
 */
#include "menus/Menu_Bank.h"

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
    {Id::m_File_Quit, "Close", "Cmd+W"},
};

// A header needs Kind::SubMenu spelled out: the default is Command, and a command without an id
// makes addItem throw. It must also stand before its members, which look it up by name as they are
// added. Choosing Bank B under Save Bank Data runs the handler of m_Banks_Save with 1.
const Item kBank[] = {
    {Id::m_Bank_Copy, "Copy", "Cmd+C"},
    {Id::m_Bank_Paste, "Paste", "Cmd+V"},
    {Id::m_Bank_Rename, "Rename", "Cmd+N"},
    {Id::m_Bank_Initialize, "Initialize", "Cmd+I"},
    {Id::m_Bank_EditProgramFromBank, "Edit Program From Bank", "Cmd+E"},
    {"UntitledMenu6", "-"},
    {"BankLoadBankDatato", "Load Bank Data to", "", nullptr, -1, Kind::SubMenu},
    {Id::m_Banks_Load, "Bank A", "", "BankLoadBankDatato", 0},
    {Id::m_Banks_Load, "Bank B", "", "BankLoadBankDatato", 1},
    {Id::m_Banks_Load, "Bank C", "", "BankLoadBankDatato", 2},
    {"BankSaveBankData", "Save Bank Data", "", nullptr, -1, Kind::SubMenu},
    {Id::m_Banks_Save, "Bank A", "", "BankSaveBankData", 0},
    {Id::m_Banks_Save, "Bank B", "", "BankSaveBankData", 1},
    {Id::m_Banks_Save, "Bank C", "", "BankSaveBankData", 2},
    {"UntitledSeparator4", "-"},
    {Id::Bank_Search, "Search", "Cmd+F"},
};

// The separator and the All Banks entry of each sub-menu name the header too; without it they
// would land in the MIDI menu itself. All Banks has its own command and no index, so its handler
// gets -1, while Bank C passes 2.
const Item kMidi[] = {
    {Id::MIDI_MidiSetup, "MIDI Setup", "Cmd+M"},
    {Id::MIDI_GlobalSettings, "Global Settings", "Cmd+G"},
    {"UntitledSeparator2", "-"},
    {Id::m_MIDI_ReceiveCur, "Receive Current Program", "Cmd+R"},
    {Id::m_MIDITransmitCur, "Transmit Current Program"},
    {"UntitledSeparator0", "-"},
    {"m_MIDI_R", "Receive Bank", "", nullptr, -1, Kind::SubMenu},
    {Id::m_MIDI_Receive_Banks, "Bank A", "", "m_MIDI_R", 0},
    {Id::m_MIDI_Receive_Banks, "Bank B", "", "m_MIDI_R", 1},
    {Id::m_MIDI_Receive_Banks, "Bank C", "", "m_MIDI_R", 2},
    {"UntitledSeparator3", "-", "", "m_MIDI_R"},
    {Id::ReceiveBankAllBanks, "All Banks", "", "m_MIDI_R"},
    {"m_MIDI_T", "Transmit Bank", "", nullptr, -1, Kind::SubMenu},
    {Id::m_MIDI_Transmit_Banks, "Bank A", "", "m_MIDI_T", 0},
    {Id::m_MIDI_Transmit_Banks, "Bank B", "", "m_MIDI_T", 1},
    {Id::m_MIDI_Transmit_Banks, "Bank C", "", "m_MIDI_T", 2},
    {"UntitledSeparator5", "-", "", "m_MIDI_T"},
    {Id::TransmitBankAllBanks, "All Banks", "", "m_MIDI_T"},
};

// Left to right; the Bank menu is named FileMenu, the File menu UntitledMenu8.
const SharedMenuBar::MenuSpec kMenus[] = {
    {"UntitledMenu8", "&File", kFile},
    {"FileMenu", "&Bank", kBank},
    {"MIDIMenu", "&MIDI", kMidi},
    {"SoundGeneratorsMenu", "Sound &Generators", BankManagerMenus::kGenerators},
    {"Options", "&Options", BankManagerMenus::kOptions},
    {"ViewMenu", "&View", BankManagerMenus::kView},
    {"HelpMenu", "&Help", BankManagerMenus::kHelp},
};

} // namespace

Menu_Bank& Menu_Bank::instance()
{
    return SharedInstance<Menu_Bank>();
}

Menu_Bank::Menu_Bank()
{
    setObjectName(QStringLiteral("Menu_Bank"));
    Build(kMenus);
}
