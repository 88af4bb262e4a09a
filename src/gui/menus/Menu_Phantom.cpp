/*
 * Describes the three menus of the phantom view as constant tables and builds them once, in the
 * constructor. Three sub-menus, for loading, exporting and dumping banks, each list banks A to C
 * under one shared command, and the index tells the handler which was chosen. The rows hold no
 * behaviour; the window that shows the bar binds it.
 */
#include "menus/Menu_Phantom.h"

namespace {

using Item = SharedMenuBar::ItemSpec;
using Kind = SharedMenuBar::Kind;
using Id = MenuCommand;

// The header FileLoadBankFrom and the command ph_FileLoadBankFrom are different names, and members
// must point at the header. Bank B there runs ph_UserBankBank with 1, while From File... and
// Genetics Top OffSpring pass -1. UntitledMenu7 has an empty caption under a header, so it joins
// the sub-menu as a hidden action.
const Item kFile[] = {
    {Id::ph_EditNewCollection, "New Collection"},
    {Id::ph_FileLoadBankCollectionFile, "Load Zuvov Bank Collection File", "Cmd+L"},
    {Id::ph_FileSaveBankCollectionFile, "Save Zuvov Bank Collection File As", "Cmd+S"},
    {"sepMenu0", "-"},
    {"FileLoadBankFrom", "Load Banks From", "", nullptr, -1, Kind::SubMenu},
    {Id::ph_FileLoadBankFrom, "From File...", "", "FileLoadBankFrom"},
    {"UntitledSeparator0", "-", "", "FileLoadBankFrom"},
    {Id::ph_UserBankBank, "Bank A", "", "FileLoadBankFrom", 0},
    {Id::ph_UserBankBank, "Bank B", "", "FileLoadBankFrom", 1},
    {Id::ph_UserBankBank, "Bank C", "", "FileLoadBankFrom", 2},
    {"UntitledMenu1", "-", "", "FileLoadBankFrom"},
    {Id::ph_LoadFromGeneticsTopOffSpring, "Genetics Top OffSpring", "Cmd+G", "FileLoadBankFrom"},
    {"UntitledMenu7", "", "", "FileLoadBankFrom"},
    {"FileExportBankasSysExFile", "Export Bank as SysEx File ", "", nullptr, -1, Kind::SubMenu},
    {Id::ph_ExportBankSyx, "Bank A", "", "FileExportBankasSysExFile", 0},
    {Id::ph_ExportBankSyx, "Bank B", "", "FileExportBankasSysExFile", 1},
    {Id::ph_ExportBankSyx, "Bank C", "", "FileExportBankasSysExFile", 2},
    {"UntitledSeparator", "-"},
    {Id::m_File_ProgramBanks, "Program Banks", "F2"},
    {Id::m_File_ProgramLibrary, "Program Library", "F3"},
    {Id::m_File_PhantomBanks, "Phantom Program Banks", "F4"},
    {"UntitledSeparator1", "-"},
    {Id::m_File_Quit, "Close", "Cmd+W"},
};

const Item kEdit[] = {
    {Id::ph_EditCopy, "Copy Program", "Cmd+C"},
    {Id::ph_EditPaste, "Paste Program", "Cmd+V"},
    {Id::ph_EditAddCurrentProgram, "Add Current Program", "Cmd+A"},
    {Id::ph_EditInitialize, "Initialize", "Cmd+I"},
    {"sepMenu1", "-"},
    {Id::ph_EditClearBank, "Remove Bank"},
    {Id::ph_EditAddIntializedbank, "Add Intialized bank"},
};

// Without Kind::SubMenu the header would count as a command that has no id, and addItem would
// throw.
const Item kMidi[] = {
    {"MIDIDumptoUser", "Dump to Bank", "", nullptr, -1, Kind::SubMenu},
    {Id::ph_DumptoUserBank, "Bank A", "", "MIDIDumptoUser", 0},
    {Id::ph_DumptoUserBank, "Bank B", "", "MIDIDumptoUser", 1},
    {Id::ph_DumptoUserBank, "Bank C", "", "MIDIDumptoUser", 2},
};

// Left to right.
const SharedMenuBar::MenuSpec kMenus[] = {
    {"FileMenu", "&File", kFile},
    {"EditMenu", "&Edit", kEdit},
    {"MIDIMenu", "MIDI", kMidi},
};

} // namespace

Menu_Phantom& Menu_Phantom::instance()
{
    return SharedInstance<Menu_Phantom>();
}

Menu_Phantom::Menu_Phantom()
{
    setObjectName(QStringLiteral("Menu_Phantom"));
    Build(kMenus);
}
