#include "menus/MenuEdit.h"

#include <QAction>

namespace {

using Item = SharedMenuBar::ItemSpec;
using Kind = SharedMenuBar::Kind;

const Item kFile[] = {
    {"ProgramLoadSingleProgram", "Load Single Program", "Cmd+0"},
    {"ProgramSaveSingleProgram", "Save Single Program", "Cmd+S"},
    {"UntitledSeparator", "-"},
    {"m_File_ProgramBanks", "Program Banks", "F2"},
    {"m_File_ProgramLibrary", "Zuvov Bank Manager/Librarian", "F3"},
    {"m_File_PhantomBanks", "Phantom Banks", "F4"},
    {"UntitledMenu18", "-"},
    {"FilePreferences", "Preferences", "Cmd+'", nullptr, -1, Kind::AppMenuItem},
    {"UntitledSeparator4", "-"},
    {"FileQuit", "Quit", "Cmd+Q", nullptr, -1, Kind::QuitItem},
};

const Item kEdit[] = {
    {"ToggleControls", "Sequencer/Controls     Home key"},
    {"UntitledSeparator0", "-"},
    {"meuCopyP", "Copy Program", "Cmd+C"},
    {"EditPasteProgram", "Paste Program", "Cmd+V"},
    {"ProgramWriteProgram", "Write Program", "Cmd+W"},
    {"UntitledMenu17", "-"},
    {"meuRenP", "Rename Program", "Cmd+N"},
    {"meuIniP", "Initialize Program", "Cmd+I"},
};

const Item kMidi[] = {
    {"meuMIDISet", "MIDI Setup", "Cmd+M"},
    {"mueMainSet", "Global Settings", "Cmd+G"},
    {"UntitledMenu14", "-"},
    {"MIDIReceiveCurrentProgram", "Receive Current Program", "Cmd+R"},
    {"MIDITransmitCurrentProgram", "Transmit Current Program", "Cmd+T"},
};

const Item kOptions[] = {
    {"OptionsProgramGenetics", "Program Genetics", "Cmd+Shift+G"},
    {"OptionsMorpher", "Morpher", "Cmd+Shift+M"},
    {"UntitledSeparator2", "-"},
    {"OptionsVPiano", "V-Piano", "Cmd+P"},
};

const Item kSnapShots[] = {
    {"SnapShotAddSnapshot", "Add Snapshot", "Cmd+A"},
    {"SnapShotViewSnapShots", "View Snap Shots", "Cmd+Shift+Option+A"},
};

const Item kModel[] = {
    {"ModelZuvovDesktop", "Vazur Avizoru"},
    {"ModelZuvovKeyboard", "Viviz Izirodir"},
    {"ModelZazave4", "Zazav e4"},
};

const Item kHelp[] = {
    {"AppleAbout", "About", "", nullptr, -1, Kind::AppMenuItem},
    {"HelpHelpOnLine", "Help On Line"},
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
    Build(kMenus);
    // The check mark tells the selected model.
    for (QAction* model : Children(Child(QStringLiteral("ModelMenu"))))
        model->setCheckable(true);
}
