#pragma once
// The editor window's menu bar and its handlers: AddMenuHandlers installs the
// shared MenuEdit on the window and binds each item's command to the handler
// named after the item. Each handler answers whether it handled the
// choice; nothing reads the answer.

class EditX;

namespace EditXMenus {

// Installs the menu bar on the window and binds the 26 handlers; run once,
// when the window is created. Also sets the model items (ShowModel).
void AddMenuHandlers(EditX& window);
// The model menu tells the selected model: the x4 item is hidden and the
// Desktop's or the Keyboard's item carries the check mark.
void ShowModel();

// File
bool ProgramLoadSingleProgram_Action();
bool ProgramSaveSingleProgram_Action();
bool m_File_ProgramBanks_Action();
bool m_File_ProgramLibrary_Action();
bool m_File_PhantomBanks_Action();
bool FilePreferences_Action();
bool FileQuit_Action();
// Edit
bool ToggleControls_Action();
bool meuCopyP_Action();
bool EditPasteProgram_Action();
bool ProgramWriteProgram_Action();
bool meuRenP_Action();
bool meuIniP_Action();
// MIDI
bool meuMIDISet_Action();
bool mueMainSet_Action();
bool MIDIReceiveCurrentProgram_Action();
bool MIDITransmitCurrentProgram_Action();
// Options
bool OptionsProgramGenetics_Action();
bool OptionsMorpher_Action();
bool OptionsVPiano_Action();
// Snap Shots
bool SnapShotAddSnapshot_Action();
bool SnapShotViewSnapShots_Action();
// Model
bool ModelZuvovDesktop_Action();
bool ModelZuvovKeyboard_Action();
// Help
bool AppleAbout_Action();
bool HelpHelpOnLine_Action();

} // namespace EditXMenus
