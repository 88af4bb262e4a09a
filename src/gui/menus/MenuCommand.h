#pragma once
// The commands of the four menu bars, one id per command item. An id is
// spelled as the item is named (its objectName): the bars take the name
// from the id, and a window binds its handlers by id, so a bar or handler
// table that misspells a command fails to compile instead of doing nothing.
//
// Items of the editor's bar and the bank manager's bars that share a name
// share the id; each window binds its own handler to it.

// Each command once, bar by bar in build order; an item that stands in more
// than one bar is listed where it first appears.
#define ZV_MENU_COMMANDS(X)                                                                                        \
    /* The editor's bar. */                                                                                         \
    X(ProgramLoadSingleProgram) X(ProgramSaveSingleProgram) X(m_File_ProgramBanks) X(m_File_ProgramLibrary)         \
    X(m_File_PhantomBanks) X(FilePreferences) X(FileQuit)                                                           \
    X(ToggleControls) X(meuCopyP) X(EditPasteProgram) X(ProgramWriteProgram) X(meuRenP) X(meuIniP)                  \
    X(meuMIDISet) X(mueMainSet) X(MIDIReceiveCurrentProgram) X(MIDITransmitCurrentProgram)                          \
    X(OptionsProgramGenetics) X(OptionsMorpher) X(OptionsVPiano)                                                    \
    X(SnapShotAddSnapshot) X(SnapShotViewSnapShots)                                                                 \
    X(ModelZuvovDesktop) X(ModelZuvovKeyboard) X(ModelZazave4)                                                      \
    X(AppleAbout) X(HelpHelpOnLine)                                                                                 \
    /* The bank view's bar. */                                                                                      \
    X(m_File_LoadAll) X(m_File_SaveAll) X(m_File_Quit)                                                              \
    X(m_Bank_Copy) X(m_Bank_Paste) X(m_Bank_Rename) X(m_Bank_Initialize) X(m_Bank_EditProgramFromBank)              \
    X(m_Banks_Load) X(m_Banks_Save) X(Bank_Search)                                                                  \
    X(MIDI_MidiSetup) X(MIDI_GlobalSettings) X(m_MIDI_ReceiveCur) X(m_MIDITransmitCur)                              \
    X(m_MIDI_Receive_Banks) X(ReceiveBankAllBanks) X(m_MIDI_Transmit_Banks) X(TransmitBankAllBanks)                 \
    X(Generator_Genetics) X(Generator_Morpher) X(Options_Piano) X(Options_XYPad)                                    \
    X(ViewExpanded) X(ViewNameOnly) X(ViewNamesandCategory) X(Help_About) X(Help_HelpOnLine)                        \
    /* The library view's bar. */                                                                                   \
    X(m_Bank_NewBank) X(m_BankLoad) X(m_BankSave)                                                                   \
    X(Librarian_Copy) X(Librarian_Paste) X(Librarian_Cut) X(Librarian_Delete) X(Librarian_EditProgramFromLib)       \
    X(Librarian_Rename) X(Librarian_New) X(Librarian_ClearCategory) X(Librarian_LoadFile) X(Librarian_Save)         \
    X(Librarian_LoadFromUserBank) X(Librarian_AddTopOffspring)                                                      \
    X(m_MIDI_ReceiveBank) X(m_MIDI_TransmitBank)                                                                    \
    /* The phantom view's bar. */                                                                                   \
    X(ph_EditNewCollection) X(ph_FileLoadBankCollectionFile) X(ph_FileSaveBankCollectionFile)                       \
    X(ph_FileLoadBankFrom) X(ph_UserBankBank) X(ph_LoadFromGeneticsTopOffSpring) X(ph_ExportBankSyx)                \
    X(ph_EditCopy) X(ph_EditPaste) X(ph_EditAddCurrentProgram) X(ph_EditInitialize) X(ph_EditClearBank)             \
    X(ph_EditAddIntializedbank) X(ph_DumptoUserBank)

enum class MenuCommand : int {
#define ZV_MENU_COMMAND_ID(name) name,
    ZV_MENU_COMMANDS(ZV_MENU_COMMAND_ID)
#undef ZV_MENU_COMMAND_ID
};

namespace menu_command_detail {

inline constexpr const char* kNames[] = {
#define ZV_MENU_COMMAND_NAME(name) #name,
    ZV_MENU_COMMANDS(ZV_MENU_COMMAND_NAME)
#undef ZV_MENU_COMMAND_NAME
};

} // namespace menu_command_detail

// The number of commands; the ids run from 0 to one less.
inline constexpr int kMenuCommandCount = int(sizeof menu_command_detail::kNames / sizeof menu_command_detail::kNames[0]);

// The name of the items that carry the command.
constexpr const char* MenuCommandName(MenuCommand command)
{
    return menu_command_detail::kNames[int(command)];
}
