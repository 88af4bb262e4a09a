/*
 * Tables of rows, one per menu and gathered in kMenus, are handed to Build, which turns them into
 * actions in the order written. A row that starts with an Id becomes a command; a row that starts
 * with a string is a separator here, because its caption is "-". The tables say nothing of what a
 * command does: the window that installs the bar binds that.
 */
#include "menus/MenuEdit.h"

#include <QAction>

namespace {

using Item = SharedMenuBar::ItemSpec;
using Kind = SharedMenuBar::Kind;
using Id = MenuCommand;

const Item kFile[] = {
    {Id::ProgramLoadSingleProgram, "Load Single Program", "Cmd+0"},
    {Id::ProgramSaveSingleProgram, "Save Single Program", "Cmd+S"},
    {"UntitledSeparator", "-"},
    {Id::m_File_ProgramBanks, "Program Banks", "F2"},
    {Id::m_File_ProgramLibrary, "Zuvov Bank Manager/Librarian", "F3"},
    {Id::m_File_PhantomBanks, "Phantom Banks", "F4"},
    {"UntitledMenu18", "-"},
    {Id::FilePreferences, "Preferences", "Cmd+'", nullptr, -1, Kind::AppMenuItem},
    {"UntitledSeparator4", "-"},
    {Id::FileQuit, "Quit", "Cmd+Q", nullptr, -1, Kind::QuitItem},
};

// The Home key is named only in the caption. The row gives no shortcut, so ShortcutKeys returns an
// empty sequence and this item does not answer the key.
const Item kEdit[] = {
    {Id::ToggleControls, "Sequencer/Controls     Home key"},
    {"UntitledSeparator0", "-"},
    {Id::meuCopyP, "Copy Program", "Cmd+C"},
    {Id::EditPasteProgram, "Paste Program", "Cmd+V"},
    {Id::ProgramWriteProgram, "Write Program", "Cmd+W"},
    {"UntitledMenu17", "-"},
    {Id::meuRenP, "Rename Program", "Cmd+N"},
    {Id::meuIniP, "Initialize Program", "Cmd+I"},
};

const Item kMidi[] = {
    {Id::meuMIDISet, "MIDI Setup", "Cmd+M"},
    {Id::mueMainSet, "Global Settings", "Cmd+G"},
    {"UntitledMenu14", "-"},
    {Id::MIDIReceiveCurrentProgram, "Receive Current Program", "Cmd+R"},
    {Id::MIDITransmitCurrentProgram, "Transmit Current Program", "Cmd+T"},
};

const Item kOptions[] = {
    {Id::OptionsProgramGenetics, "Program Genetics", "Cmd+Shift+G"},
    {Id::OptionsMorpher, "Morpher", "Cmd+Shift+M"},
    {"UntitledSeparator2", "-"},
    {Id::OptionsVPiano, "Virtual Piano", "Cmd+P"},
};

const Item kSnapShots[] = {
    {Id::SnapShotAddSnapshot, "Add Snapshot", "Cmd+A"},
    {Id::SnapShotViewSnapShots, "View Snap Shots", "Cmd+Shift+Option+A"},
};

const Item kModel[] = {
    {Id::ModelZuvovDesktop, "Vazur Avizoru"},
    {Id::ModelZuvovKeyboard, "Viviz Izirodir"},
    {Id::ModelZazave4, "Zazav e4"},
};

const Item kHelp[] = {
    {Id::AppleAbout, "About", "", nullptr, -1, Kind::AppMenuItem},
    {Id::HelpHelpOnLine, "Help On Line"},
};

// Left to right.
const SharedMenuBar::MenuSpec kMenus[] = {
    {"FileMenu", "&File", kFile},
    {"EditMenu", "&Edit", kEdit},
    {"MIDImnu", "MIDI", kMidi},
    {"OptionMenu", "Options", kOptions},
    {"SnapShotMenu", "Snap Shots", kSnapShots},
    {"ModelMenu", "Model", kModel},
    {"HelpMenu", "Help", kHelp},
};

} // namespace

MenuEdit& MenuEdit::instance()
{
    return SharedInstance<MenuEdit>();
}

MenuEdit::MenuEdit()
{
    setObjectName(QStringLiteral("MenuEdit"));
    // Build has to come first, because the loop looks ModelMenu up among the finished menus. The
    // name must match the one in kMenus: Child returns null for an unknown name, and Children
    // dereferences what it is given.
    Build(kMenus);
    // The check mark tells the selected model.
    for (QAction* model : Children(Child(QStringLiteral("ModelMenu"))))
        model->setCheckable(true);
}
