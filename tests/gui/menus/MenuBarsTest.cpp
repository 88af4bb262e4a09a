// The four menu bars as built: every item in its place under its parent, with
// its caption, access key, shortcut, kind and index; one shared instance per
// bar; and what choosing each item runs in the window it is installed on.

#include "MenuFixture.h"

#include <QKeySequence>

using namespace menufixture;

namespace {

using K = SharedMenuBar::Kind;
// One letter for each kind keeps a table row on one line. M and H are the kinds expected to own a
// QMenu; E marks an item with an empty caption that stays in the tree but is hidden and disabled.
constexpr K M = K::Menu, C = K::Command, A = K::AppMenuItem, Q = K::QuitItem, S = K::Separator, H = K::SubMenu,
            E = K::Child;

// One expected item. A row is matched with a built item by its position in the walk, not by its
// name, because names repeat: m_Banks_Load stands three times in Menu_Bank, with index 0, 1 and 2.
struct Row {
    const char* name;
    // The name of the item directly above, or empty for a top-level menu. A parent need not be a
    // menu: in Menu_Lib the command m_Bank_Copy is the parent of UntitledMenu26.
    const char* parent;
    // The caption with its & still in place. A separator has "-", and an item of kind E has an
    // empty caption.
    const char* caption;
    // A capital letter whose code equals the Qt key code, so it can be cast to Qt::Key. It is the
    // letter after the &: 'G' for "Sound &Generators".
    char key; // access key, 0 for none
    // The shortcut in the bar's own notation, such as "Cmd+Shift+G", or empty. It is compared as
    // text and also turned into keys by ShortcutKeys.
    const char* shortcut;
    K kind;
    // Tells apart items that share a name, such as 0, 1 and 2 for Bank A, B and C. It is -1 for an
    // item without an index, and the handlers report the same -1.
    int index;
};

struct BarRows {
    // Must equal a name in kBars, or barNamed throws.
    const char* bar;
    // The rows must follow the walk of itemsOf: a menu, then its items, with the items of a
    // sub-menu straight after it. A new menu item needs its row at that same place.
    std::vector<Row> rows;
};

// Depth first, in the order the items are built.
const BarRows kTable[] = {
    {"MenuEdit",
     {
         {"FileMenu", "", "&File", 'F', "", M, -1},
         {"ProgramLoadSingleProgram", "FileMenu", "Load Single Program", 0, "Cmd+0", C, -1},
         {"ProgramSaveSingleProgram", "FileMenu", "Save Single Program", 0, "Cmd+S", C, -1},
         {"UntitledSeparator", "FileMenu", "-", 0, "", S, -1},
         {"m_File_ProgramBanks", "FileMenu", "Program Banks", 0, "F2", C, -1},
         {"m_File_ProgramLibrary", "FileMenu", "Zuvov Bank Manager/Librarian", 0, "F3", C, -1},
         {"m_File_PhantomBanks", "FileMenu", "Phantom Banks", 0, "F4", C, -1},
         {"UntitledMenu18", "FileMenu", "-", 0, "", S, -1},
         {"FilePreferences", "FileMenu", "Preferences", 0, "Cmd+'", A, -1},
         {"UntitledSeparator4", "FileMenu", "-", 0, "", S, -1},
         {"FileQuit", "FileMenu", "Quit", 0, "Cmd+Q", Q, -1},
         {"EditMenu", "", "&Edit", 'E', "", M, -1},
         {"ToggleControls", "EditMenu", "Sequencer/Controls     Home key", 0, "", C, -1},
         {"UntitledSeparator0", "EditMenu", "-", 0, "", S, -1},
         {"meuCopyP", "EditMenu", "Copy Program", 0, "Cmd+C", C, -1},
         {"EditPasteProgram", "EditMenu", "Paste Program", 0, "Cmd+V", C, -1},
         {"ProgramWriteProgram", "EditMenu", "Write Program", 0, "Cmd+W", C, -1},
         {"UntitledMenu17", "EditMenu", "-", 0, "", S, -1},
         {"meuRenP", "EditMenu", "Rename Program", 0, "Cmd+N", C, -1},
         {"meuIniP", "EditMenu", "Initialize Program", 0, "Cmd+I", C, -1},
         {"MIDImnu", "", "MIDI", 0, "", M, -1},
         {"meuMIDISet", "MIDImnu", "MIDI Setup", 0, "Cmd+M", C, -1},
         {"mueMainSet", "MIDImnu", "Global Settings", 0, "Cmd+G", C, -1},
         {"UntitledMenu14", "MIDImnu", "-", 0, "", S, -1},
         {"MIDIReceiveCurrentProgram", "MIDImnu", "Receive Current Program", 0, "Cmd+R", C, -1},
         {"MIDITransmitCurrentProgram", "MIDImnu", "Transmit Current Program", 0, "Cmd+T", C, -1},
         {"OptionMenu", "", "Options", 0, "", M, -1},
         {"OptionsProgramGenetics", "OptionMenu", "Program Genetics", 0, "Cmd+Shift+G", C, -1},
         {"OptionsMorpher", "OptionMenu", "Morpher", 0, "Cmd+Shift+M", C, -1},
         {"UntitledSeparator2", "OptionMenu", "-", 0, "", S, -1},
         {"OptionsVPiano", "OptionMenu", "Virtual Piano", 0, "Cmd+P", C, -1},
         {"SnapShotMenu", "", "Snap Shots", 0, "", M, -1},
         {"SnapShotAddSnapshot", "SnapShotMenu", "Add Snapshot", 0, "Cmd+A", C, -1},
         {"SnapShotViewSnapShots", "SnapShotMenu", "View Snap Shots", 0, "Cmd+Shift+Option+A", C, -1},
         {"ModelMenu", "", "Model", 0, "", M, -1},
         {"ModelZuvovDesktop", "ModelMenu", "Vazur Avizoru", 0, "", C, -1},
         {"ModelZuvovKeyboard", "ModelMenu", "Viviz Izirodir", 0, "", C, -1},
         {"ModelZazave4", "ModelMenu", "Zazav e4", 0, "", C, -1},
         {"HelpMenu", "", "Help", 0, "", M, -1},
         {"AppleAbout", "HelpMenu", "About", 0, "", A, -1},
         {"HelpHelpOnLine", "HelpMenu", "Help On Line", 0, "", C, -1},
     }},
    {"Menu_Bank",
     {
         {"UntitledMenu8", "", "&File", 'F', "", M, -1},
         {"m_File_LoadAll", "UntitledMenu8", "Load All Zuvov Data", 0, "Cmd+O", C, -1},
         {"m_File_SaveAll", "UntitledMenu8", "Save All Zuvov Data", 0, "Cmd+S", C, -1},
         {"UntitledSeparator", "UntitledMenu8", "-", 0, "", S, -1},
         {"m_File_ProgramBanks", "UntitledMenu8", "Program Banks", 0, "F2", C, -1},
         {"m_File_ProgramLibrary", "UntitledMenu8", "Zuvov Bank Manager/Librarian", 0, "F3", C, -1},
         {"m_File_PhantomBanks", "UntitledMenu8", "Phantom Program Banks", 0, "F4", C, -1},
         {"UntitledSeparator1", "UntitledMenu8", "-", 0, "", S, -1},
         {"m_File_Quit", "UntitledMenu8", "Close", 0, "Cmd+W", C, -1},
         {"FileMenu", "", "&Bank", 'B', "", M, -1},
         {"m_Bank_Copy", "FileMenu", "Copy", 0, "Cmd+C", C, -1},
         {"m_Bank_Paste", "FileMenu", "Paste", 0, "Cmd+V", C, -1},
         {"m_Bank_Rename", "FileMenu", "Rename", 0, "Cmd+N", C, -1},
         {"m_Bank_Initialize", "FileMenu", "Initialize", 0, "Cmd+I", C, -1},
         {"m_Bank_EditProgramFromBank", "FileMenu", "Edit Program From Bank", 0, "Cmd+E", C, -1},
         {"UntitledMenu6", "FileMenu", "-", 0, "", S, -1},
         {"BankLoadBankDatato", "FileMenu", "Load Bank Data to", 0, "", H, -1},
         {"m_Banks_Load", "BankLoadBankDatato", "Bank A", 0, "", C, 0},
         {"m_Banks_Load", "BankLoadBankDatato", "Bank B", 0, "", C, 1},
         {"m_Banks_Load", "BankLoadBankDatato", "Bank C", 0, "", C, 2},
         {"BankSaveBankData", "FileMenu", "Save Bank Data", 0, "", H, -1},
         {"m_Banks_Save", "BankSaveBankData", "Bank A", 0, "", C, 0},
         {"m_Banks_Save", "BankSaveBankData", "Bank B", 0, "", C, 1},
         {"m_Banks_Save", "BankSaveBankData", "Bank C", 0, "", C, 2},
         {"UntitledSeparator4", "FileMenu", "-", 0, "", S, -1},
         {"Bank_Search", "FileMenu", "Search", 0, "Cmd+F", C, -1},
         {"MIDIMenu", "", "&MIDI", 'M', "", M, -1},
         {"MIDI_MidiSetup", "MIDIMenu", "MIDI Setup", 0, "Cmd+M", C, -1},
         {"MIDI_GlobalSettings", "MIDIMenu", "Global Settings", 0, "Cmd+G", C, -1},
         {"UntitledSeparator2", "MIDIMenu", "-", 0, "", S, -1},
         {"m_MIDI_ReceiveCur", "MIDIMenu", "Receive Current Program", 0, "Cmd+R", C, -1},
         {"m_MIDITransmitCur", "MIDIMenu", "Transmit Current Program", 0, "", C, -1},
         {"UntitledSeparator0", "MIDIMenu", "-", 0, "", S, -1},
         {"m_MIDI_R", "MIDIMenu", "Receive Bank", 0, "", H, -1},
         {"m_MIDI_Receive_Banks", "m_MIDI_R", "Bank A", 0, "", C, 0},
         {"m_MIDI_Receive_Banks", "m_MIDI_R", "Bank B", 0, "", C, 1},
         {"m_MIDI_Receive_Banks", "m_MIDI_R", "Bank C", 0, "", C, 2},
         {"UntitledSeparator3", "m_MIDI_R", "-", 0, "", S, -1},
         {"ReceiveBankAllBanks", "m_MIDI_R", "All Banks", 0, "", C, -1},
         {"m_MIDI_T", "MIDIMenu", "Transmit Bank", 0, "", H, -1},
         {"m_MIDI_Transmit_Banks", "m_MIDI_T", "Bank A", 0, "", C, 0},
         {"m_MIDI_Transmit_Banks", "m_MIDI_T", "Bank B", 0, "", C, 1},
         {"m_MIDI_Transmit_Banks", "m_MIDI_T", "Bank C", 0, "", C, 2},
         {"UntitledSeparator5", "m_MIDI_T", "-", 0, "", S, -1},
         {"TransmitBankAllBanks", "m_MIDI_T", "All Banks", 0, "", C, -1},
         {"SoundGeneratorsMenu", "", "Sound &Generators", 'G', "", M, -1},
         {"Generator_Genetics", "SoundGeneratorsMenu", "Program Genetics", 0, "Cmd+Shift+G", C, -1},
         {"Generator_Morpher", "SoundGeneratorsMenu", "Morpher", 0, "Cmd+Shift+M", C, -1},
         {"Options", "", "&Options", 'O', "", M, -1},
         {"Options_Piano", "Options", "Virtual Piano", 0, "Cmd+P", C, -1},
         {"Options_XYPad", "Options", "X-Y Pad", 0, "Cmd+Shift+P", C, -1},
         {"ViewMenu", "", "&View", 'V', "", M, -1},
         {"ViewExpanded", "ViewMenu", "Expanded", 0, "", C, -1},
         {"ViewNameOnly", "ViewMenu", "Name Only", 0, "", C, -1},
         {"ViewNamesandCategory", "ViewMenu", "Names and Category", 0, "", C, -1},
         {"HelpMenu", "", "&Help", 'H', "", M, -1},
         {"Help_About", "HelpMenu", "About", 0, "", A, -1},
         {"Help_HelpOnLine", "HelpMenu", "On-Line  Help", 0, "", C, -1},
     }},
    {"Menu_Lib",
     {
         {"UntitledMenu8", "", "&File", 'F', "", M, -1},
         {"m_File_LoadAll", "UntitledMenu8", "Load All Zuvov Data", 0, "Cmd+O", C, -1},
         {"m_File_SaveAll", "UntitledMenu8", "Save All Zuvov Data", 0, "Cmd+S", C, -1},
         {"UntitledSeparator", "UntitledMenu8", "-", 0, "", S, -1},
         {"m_File_ProgramBanks", "UntitledMenu8", "Program Banks", 0, "F2", C, -1},
         {"m_File_ProgramLibrary", "UntitledMenu8", "Zuvov Bank Manager/Librarian", 0, "F3", C, -1},
         {"m_File_PhantomBanks", "UntitledMenu8", "Phantom Program Banks", 0, "F4", C, -1},
         {"UntitledSeparator1", "UntitledMenu8", "-", 0, "", S, -1},
         {"m_File_Quit", "UntitledMenu8", "Close", 0, "Cmd+Q", C, -1},
         {"FileMenu", "", "&Bank", 'B', "", M, -1},
         {"m_Bank_Copy", "FileMenu", "Copy", 0, "Cmd+C", C, -1},
         {"UntitledMenu26", "m_Bank_Copy", "", 0, "", E, -1},
         {"m_Bank_Paste", "FileMenu", "Paste", 0, "Cmd+V", C, -1},
         {"UntitledMenu25", "m_Bank_Paste", "", 0, "", E, -1},
         {"m_Bank_Rename", "FileMenu", "Rename", 0, "Cmd+N", C, -1},
         {"UntitledMenu24", "m_Bank_Rename", "", 0, "", E, -1},
         {"m_Bank_Initialize", "FileMenu", "Initialize", 0, "Cmd+I", C, -1},
         {"UntitledMenu23", "m_Bank_Initialize", "", 0, "", E, -1},
         {"m_Bank_EditProgramFromBank", "FileMenu", "Edit Program From Bank", 0, "Cmd+E", C, -1},
         {"UntitledMenu22", "m_Bank_EditProgramFromBank", "", 0, "", E, -1},
         {"UntitledMenu6", "FileMenu", "-", 0, "", S, -1},
         {"m_Bank_NewBank", "FileMenu", "New Bank", 0, "", C, -1},
         {"UntitledMenu5", "FileMenu", "-", 0, "", S, -1},
         {"m_BankLoad", "FileMenu", "Load Bank Data", 0, "Cmd+Shift+O", C, -1},
         {"m_BankSave", "FileMenu", "Save Bank Data As", 0, "Cmd+Shift+S", C, -1},
         {"UntitledSeparator4", "FileMenu", "-", 0, "", S, -1},
         {"Bank_Search", "FileMenu", "Search", 0, "Cmd+F", C, -1},
         {"LibrarianMenu", "", "&Librarian", 'L', "", M, -1},
         {"Librarian_Copy", "LibrarianMenu", "Copy", 0, "Cmd+Shift+Option+C", C, -1},
         {"UntitledMenu20", "Librarian_Copy", "", 0, "", E, -1},
         {"Librarian_Paste", "LibrarianMenu", "Paste", 0, "Cmd+Shift+Option+V", C, -1},
         {"UntitledMenu19", "Librarian_Paste", "", 0, "", E, -1},
         {"Librarian_Cut", "LibrarianMenu", "Cut", 0, "Cmd+Shift+Option+X", C, -1},
         {"UntitledMenu18", "Librarian_Cut", "", 0, "", E, -1},
         {"Librarian_Delete", "LibrarianMenu", "Delete", 0, "Cmd+Shift+Option+D", C, -1},
         {"UntitledMenu17", "Librarian_Delete", "", 0, "", E, -1},
         {"Librarian_EditProgramFromLib", "LibrarianMenu", "Edit Program From Lib", 0, "Cmd+Shift+Option+E", C, -1},
         {"UntitledMenu16", "Librarian_EditProgramFromLib", "", 0, "", E, -1},
         {"Librarian_Rename", "LibrarianMenu", "Rename Program", 0, "Cmd+Shift+Option+N", C, -1},
         {"UntitledMenu15", "Librarian_Rename", "", 0, "", E, -1},
         {"UntitledMenu3", "LibrarianMenu", "-", 0, "", S, -1},
         {"Librarian_New", "LibrarianMenu", "New Library", 0, "", C, -1},
         {"UntitledMenu2", "LibrarianMenu", "-", 0, "", S, -1},
         {"Librarian_ClearCategory", "LibrarianMenu", "Clear Category", 0, "", C, -1},
         {"UntitledMenu14", "Librarian_ClearCategory", "", 0, "", E, -1},
         {"UntitledMenu1", "LibrarianMenu", "-", 0, "", S, -1},
         {"UntitledMenu13", "UntitledMenu1", "", 0, "", E, -1},
         {"Librarian_LoadFile", "LibrarianMenu", "Load Library File", 0, "", C, -1},
         {"Librarian_Save", "LibrarianMenu", "Save Library As", 0, "", C, -1},
         {"UntitledMenu0", "LibrarianMenu", "-", 0, "", S, -1},
         {"Librarian_LoadFromUserBank", "LibrarianMenu", "Load From User Bank Data", 0, "", C, -1},
         {"Librarian_AddTopOffspring", "LibrarianMenu", "Add From Top Offspring", 0, "", C, -1},
         {"MIDIMenu", "", "&MIDI", 'M', "", M, -1},
         {"MIDI_MidiSetup", "MIDIMenu", "MIDI Setup", 0, "Cmd+M", C, -1},
         {"MIDI_GlobalSettings", "MIDIMenu", "Global Settings", 0, "Cmd+G", C, -1},
         {"UntitledSeparator2", "MIDIMenu", "-", 0, "", S, -1},
         {"m_MIDI_ReceiveBank", "MIDIMenu", "Receive Bank", 0, "Cmd+R", C, -1},
         {"m_MIDI_TransmitBank", "MIDIMenu", "Transmit Bank", 0, "Cmd+T", C, -1},
         {"SoundGeneratorsMenu", "", "Sound &Generators", 'G', "", M, -1},
         {"Generator_Genetics", "SoundGeneratorsMenu", "Program Genetics", 0, "Cmd+Shift+G", C, -1},
         {"Generator_Morpher", "SoundGeneratorsMenu", "Morpher", 0, "Cmd+Shift+M", C, -1},
         {"Options", "", "&Options", 'O', "", M, -1},
         {"Options_Piano", "Options", "Virtual Piano", 0, "Cmd+P", C, -1},
         {"Options_XYPad", "Options", "X-Y Pad", 0, "Cmd+Shift+P", C, -1},
         {"ViewMenu", "", "&View", 'V', "", M, -1},
         {"ViewExpanded", "ViewMenu", "Expanded", 0, "", C, -1},
         {"ViewNameOnly", "ViewMenu", "Name Only", 0, "", C, -1},
         {"ViewNamesandCategory", "ViewMenu", "Names and Category", 0, "", C, -1},
         {"HelpMenu", "", "&Help", 'H', "", M, -1},
         {"Help_About", "HelpMenu", "About", 0, "", A, -1},
         {"Help_HelpOnLine", "HelpMenu", "On-Line  Help", 0, "", C, -1},
     }},
    {"Menu_Phantom",
     {
         {"FileMenu", "", "&File", 'F', "", M, -1},
         {"ph_EditNewCollection", "FileMenu", "New Collection", 0, "", C, -1},
         {"ph_FileLoadBankCollectionFile", "FileMenu", "Load Zuvov Bank Collection File", 0, "Cmd+L", C, -1},
         {"ph_FileSaveBankCollectionFile", "FileMenu", "Save Zuvov Bank Collection File As", 0, "Cmd+S", C, -1},
         {"sepMenu0", "FileMenu", "-", 0, "", S, -1},
         {"FileLoadBankFrom", "FileMenu", "Load Banks From", 0, "", H, -1},
         {"ph_FileLoadBankFrom", "FileLoadBankFrom", "From File...", 0, "", C, -1},
         {"UntitledSeparator0", "FileLoadBankFrom", "-", 0, "", S, -1},
         {"ph_UserBankBank", "FileLoadBankFrom", "Bank A", 0, "", C, 0},
         {"ph_UserBankBank", "FileLoadBankFrom", "Bank B", 0, "", C, 1},
         {"ph_UserBankBank", "FileLoadBankFrom", "Bank C", 0, "", C, 2},
         {"UntitledMenu1", "FileLoadBankFrom", "-", 0, "", S, -1},
         {"ph_LoadFromGeneticsTopOffSpring", "FileLoadBankFrom", "Genetics Top OffSpring", 0, "Cmd+G", C, -1},
         {"UntitledMenu7", "FileLoadBankFrom", "", 0, "", E, -1},
         {"FileExportBankasSysExFile", "FileMenu", "Export Bank as SysEx File ", 0, "", H, -1},
         {"ph_ExportBankSyx", "FileExportBankasSysExFile", "Bank A", 0, "", C, 0},
         {"ph_ExportBankSyx", "FileExportBankasSysExFile", "Bank B", 0, "", C, 1},
         {"ph_ExportBankSyx", "FileExportBankasSysExFile", "Bank C", 0, "", C, 2},
         {"UntitledSeparator", "FileMenu", "-", 0, "", S, -1},
         {"m_File_ProgramBanks", "FileMenu", "Program Banks", 0, "F2", C, -1},
         {"m_File_ProgramLibrary", "FileMenu", "Program Library", 0, "F3", C, -1},
         {"m_File_PhantomBanks", "FileMenu", "Phantom Program Banks", 0, "F4", C, -1},
         {"UntitledSeparator1", "FileMenu", "-", 0, "", S, -1},
         {"m_File_Quit", "FileMenu", "Close", 0, "Cmd+W", C, -1},
         {"EditMenu", "", "&Edit", 'E', "", M, -1},
         {"ph_EditCopy", "EditMenu", "Copy Program", 0, "Cmd+C", C, -1},
         {"ph_EditPaste", "EditMenu", "Paste Program", 0, "Cmd+V", C, -1},
         {"ph_EditAddCurrentProgram", "EditMenu", "Add Current Program", 0, "Cmd+A", C, -1},
         {"ph_EditInitialize", "EditMenu", "Initialize", 0, "Cmd+I", C, -1},
         {"sepMenu1", "EditMenu", "-", 0, "", S, -1},
         {"ph_EditClearBank", "EditMenu", "Remove Bank", 0, "", C, -1},
         {"ph_EditAddIntializedbank", "EditMenu", "Add Intialized bank", 0, "", C, -1},
         {"MIDIMenu", "", "MIDI", 0, "", M, -1},
         {"MIDIDumptoUser", "MIDIMenu", "Dump to Bank", 0, "", H, -1},
         {"ph_DumptoUserBank", "MIDIDumptoUser", "Bank A", 0, "", C, 0},
         {"ph_DumptoUserBank", "MIDIDumptoUser", "Bank B", 0, "", C, 1},
         {"ph_DumptoUserBank", "MIDIDumptoUser", "Bank C", 0, "", C, 2},
     }},
};

// Looks a bar up by its name in kBars. Each call goes through get() again, which lets the test
// below call it twice and compare the two addresses.
SharedMenuBar& barNamed(const char* name)
{
    // Both names are C strings, so one is wrapped in a QByteArray to compare the text and not the
    // pointers.
    for (const Bar& b : kBars)
        if (QByteArray(b.name) == name)
            return b.get();
    // A reference cannot say "not found", so a wrong name in the table ends the test with an
    // exception that carries that name.
    throw std::logic_error(name);
}

} // namespace

// Walks the table and the built bar side by side and compares each property of each item. The
// expected values depend on the kind: separators have no text check, menus and sub-menus must own
// a QMenu, and items of kind E must be hidden and disabled.
TEST(MenuBars, EveryItemOfTheFourBarsStandsInItsPlace)
{
    for (const BarRows& table : kTable) {
        SCOPED_TRACE(table.bar);
        SharedMenuBar& bar = barNamed(table.bar);
        EXPECT_EQ(&barNamed(table.bar), &bar) << "one shared instance";
        const QList<Placed> items = itemsOf(bar);
        // Must be an ASSERT: the loop below indexes items by table row and would run past the end
        // if the bar had fewer. It also catches an item added to a bar without a row in the table.
        ASSERT_EQ(items.size(), qsizetype(table.rows.size()));
        // Started afresh for each bar, because bars may reuse a key: Cmd+S saves a single program
        // in MenuEdit and all the data in Menu_Bank. Within one bar a key may stand just once.
        QSet<QKeySequence> shortcuts;
        for (size_t i = 0; i < table.rows.size(); ++i) {
            const Row& want = table.rows[i];
            QAction* got = items[qsizetype(i)].item;
            // A failure then names both the bar and the item. This is needed to find it among rows
            // that look alike, such as the many separators.
            SCOPED_TRACE(want.name);
            EXPECT_EQ(got->objectName(), QLatin1String(want.name));
            EXPECT_EQ(items[qsizetype(i)].parent, QLatin1String(want.parent));
            EXPECT_EQ(got->property("Caption").toString(), QLatin1String(want.caption));
            EXPECT_EQ(SharedMenuBar::KindOf(got), want.kind);
            // The Index property is not set at all on an item without an index, and toInt() would
            // read it as 0, the index of Bank A. The validity check turns it into -1 instead.
            EXPECT_EQ(got->property("Index").isValid() ? got->property("Index").toInt() : -1, want.index);
            EXPECT_EQ(got->property("Shortcut").toString(), QLatin1String(want.shortcut));
            // The expected keys come from the table's text through the same function the bar
            // offers, so this checks that the action carries the keys its text stands for, on
            // whichever platform the test runs.
            const QKeySequence keys = SharedMenuBar::ShortcutKeys(QLatin1String(want.shortcut));
            EXPECT_EQ(got->shortcut(), keys);
            // Items without a shortcut give an empty sequence, and there are many of them, so
            // empty ones are left out of the duplicate check.
            EXPECT_FALSE(!keys.isEmpty() && shortcuts.contains(keys)) << "a shortcut shared within the bar";
            shortcuts.insert(keys);
            // What the platform draws and which letter it takes as access key.
            if (want.kind == S) {
                // A separator's "-" was already compared through its Caption property. Here it
                // matters that Qt draws a line and not an item with that text.
                EXPECT_TRUE(got->isSeparator());
            } else {
                EXPECT_EQ(got->text(), QLatin1String(want.caption));
                // Qt finds the access key from the &: "&File" gives Alt+F. A caption without one,
                // such as "Options" in MenuEdit, must give an empty sequence, which is what key 0
                // stands for.
                EXPECT_EQ(QKeySequence::mnemonic(got->text()),
                          want.key ? QKeySequence(QKeyCombination(Qt::ALT, Qt::Key(want.key))) : QKeySequence());
            }
            // Being a parent in the table does not make an item a menu. m_Bank_Copy in Menu_Lib
            // has a child but is a command, so it must not own a QMenu: an item that opens a
            // sub-menu could not be chosen as a command.
            EXPECT_EQ(got->menu() != nullptr, want.kind == M || want.kind == H);
            // An item without a caption is kept and never drawn as an empty row.
            EXPECT_EQ(got->isVisible(), want.kind != E);
            // Disabled as well as hidden, so that triggering such an item does nothing.
            EXPECT_EQ(got->isEnabled(), want.kind != E);
            EXPECT_FALSE(got->isChecked());
            // By default Qt guesses a role from the caption, and on macOS it moves items such as
            // About, Preferences and Quit to the application menu. NoRole turns that off.
            EXPECT_EQ(got->menuRole(), QAction::NoRole) << "About, Preferences and Quit stay where they are built";
        }
    }
    // A sub-menu's items are found by applying Child twice.
    QAction* bankB = SharedMenuBar::Children(
        SharedMenuBar::Child(Menu_Bank::instance().Child(QStringLiteral("FileMenu")), QStringLiteral("BankSaveBankData")))
                         .value(1);
    // value(1) gives null when the sub-menu has fewer than two items, so the pointer is checked
    // before use. The name FileMenu is the Bank menu in this bar; its File menu is called
    // UntitledMenu8.
    ASSERT_NE(bankB, nullptr);
    EXPECT_EQ(bankB->text(), QStringLiteral("Bank B"));
    // Looks one level below a top-level menu. This separator has a child of its own,
    // UntitledMenu13, and must still be a separator.
    EXPECT_EQ(SharedMenuBar::Child(Menu_Lib::instance().Child(QStringLiteral("LibrarianMenu")), QStringLiteral("UntitledMenu1"))
                  ->isSeparator(),
              true);
    // The same name asked of the bar itself gives null, because the bar's Child looks at its
    // top-level menus and does not search deeper. Use the static Child with the parent menu for
    // anything below.
    EXPECT_EQ(Menu_Lib::instance().Child(QStringLiteral("UntitledMenu1")), nullptr) << "only a top-level menu";
}

// Triggers the items in table order and compares the full list of runs with the expected one, so a
// missing run, an extra one, a wrong name or a wrong index each fail. Bank B of m_Banks_Load must
// give "W:m_Banks_Load:1", and m_Bank_Copy "W:m_Bank_Copy:-1".
TEST(MenuBars, ChoosingAnItemRunsTheHandlerBoundUnderItsNameWithItsIndex)
{
    for (const Bar& b : kBars) {
        SCOPED_TRACE(b.name);
        SharedMenuBar& bar = b.get();
        // Declared before the window, whose handlers write to it, so that it outlives them.
        QStringList runs;
        StandIn window(QStringLiteral("W"), runs);
        // The bars are shared between tests and may last have been on another window, so each is
        // installed here before its items are triggered.
        bar.InstallOn(window);
        // A handler for every command of the bar.
        window.bindEveryCommand({&bar});
        QStringList expected;
        for (const Placed& p : itemsOf(bar)) {
            // Items that are not commands are triggered too. They add nothing to expected, so a
            // separator or a menu title that ran a handler would show up as an extra entry.
            p.item->trigger();
            if (isCommand(p.item)) {
                const QVariant index = p.item->property("Index");
                // Built in the form the recorder writes: window, command name, index. The index
                // falls back to -1 when the property is not set.
                expected << QStringLiteral("W:%1:%2").arg(p.item->objectName()).arg(index.isValid() ? index.toInt() : -1);
            }
        }
        EXPECT_EQ(runs, expected);
    }
}

// Two windows share one record of runs, marked B and O, so that a handler reached on the wrong
// window can be seen. The bar is installed on the first, which binds Paste alone; the second binds
// the whole bar but does not have it.
TEST(MenuBars, AnItemWithoutAHandlerStaysEnabledAndDoesNothing)
{
    QStringList runs;
    StandIn bankManager(QStringLiteral("B"), runs);
    StandIn other(QStringLiteral("O"), runs);
    Menu_Bank& bar = Menu_Bank::instance();
    bar.InstallOn(bankManager);
    // Copy is left out on purpose: it is the item without a handler.
    SharedMenuBar::BindHandlers(bankManager, MenuHandlerTable{{MenuCommand::m_Bank_Paste,
                                                               bankManager.recorder(MenuCommand::m_Bank_Paste)}});
    // Another window's handlers of the same command are not this window's.
    other.bindEveryCommand({&bar});
    // Copy has a handler on the other window, so an empty record shows both that the missing
    // handler is passed over and that the lookup does not fall back to another window.
    QAction* copy = bar.Item(QStringLiteral("m_Bank_Copy"));
    copy->trigger();
    // Checked after the trigger as well as implied before it: the bar does not grey out an item
    // because its window has no handler for it.
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_TRUE(runs.isEmpty()) << runs.join(' ').toStdString();
    // Shows that the silence of Copy was not due to a bar that runs nothing: the same bar on the
    // same window does run Paste, and in window B.
    bar.Item(QStringLiteral("m_Bank_Paste"))->trigger();
    EXPECT_EQ(runs, QStringList{QStringLiteral("B:m_Bank_Paste:-1")});

    // A bar on no window runs nothing.
    runs.clear();
    // This shared bar may have been installed by an earlier test, but the StandIn windows there
    // were locals and are gone. Choosing an item must then do nothing and must not reach the two
    // windows still alive here.
    Menu_Phantom::instance().Item(QStringLiteral("ph_EditCopy"))->trigger();
    EXPECT_TRUE(runs.isEmpty());
}
