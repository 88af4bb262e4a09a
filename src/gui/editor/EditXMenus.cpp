/*
 * Ties the editor's menu choices to the code that carries them out. AddMenuHandlers puts the
 * shared MenuEdit on the window, turns kHandlers into a MenuHandlerTable and binds it, then
 * connects the model items so that ShowModel keeps their check marks in step with
 * ModuleNew::ZUVOV_MODEL. The handlers are thin: they hand an operation to ModPop or call the
 * window, library, MIDI or model code directly. None of them keeps state here.
 */
#include "editor/EditXMenus.h"

#include "core/app/SupportPage.h"
#include "core/base/ToolWindowsView.h"
#include "core/editor/ModPop.h"
#include "core/library/new_sup_module.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/Transmit_Support.h"
#include "core/params/ModuleNew.h"
#include "core/program/Declaration_Module.h"
#include "dialogs/renwin.h"
#include "editor/EditX.h"
#include "editor/EditXCommands.h"
#include "globals/GlobalsWindows.h"
#include "menus/MenuEdit.h"

#include <QAction>
#include <QMenu>
#include <utility>

namespace EditXMenus {

namespace {

using Handler = bool (*)();
using Id = MenuCommand;

// Every selectable item of MenuEdit and its handler; separators, the menus
// themselves and the hidden x4 item have none.
const std::pair<MenuCommand, Handler> kHandlers[] = {
    {Id::ProgramLoadSingleProgram, &ProgramLoadSingleProgram_Action},
    {Id::ProgramSaveSingleProgram, &ProgramSaveSingleProgram_Action},
    {Id::m_File_ProgramBanks, &m_File_ProgramBanks_Action},
    {Id::m_File_ProgramLibrary, &m_File_ProgramLibrary_Action},
    {Id::m_File_PhantomBanks, &m_File_PhantomBanks_Action},
    {Id::FilePreferences, &FilePreferences_Action},
    {Id::FileQuit, &FileQuit_Action},
    {Id::ToggleControls, &ToggleControls_Action},
    {Id::meuCopyP, &meuCopyP_Action},
    {Id::EditPasteProgram, &EditPasteProgram_Action},
    {Id::ProgramWriteProgram, &ProgramWriteProgram_Action},
    {Id::meuRenP, &meuRenP_Action},
    {Id::meuIniP, &meuIniP_Action},
    {Id::meuMIDISet, &meuMIDISet_Action},
    {Id::mueMainSet, &mueMainSet_Action},
    {Id::MIDIReceiveCurrentProgram, &MIDIReceiveCurrentProgram_Action},
    {Id::MIDITransmitCurrentProgram, &MIDITransmitCurrentProgram_Action},
    {Id::OptionsProgramGenetics, &OptionsProgramGenetics_Action},
    {Id::OptionsMorpher, &OptionsMorpher_Action},
    {Id::OptionsVPiano, &OptionsVPiano_Action},
    {Id::SnapShotAddSnapshot, &SnapShotAddSnapshot_Action},
    {Id::SnapShotViewSnapShots, &SnapShotViewSnapShots_Action},
    {Id::ModelZuvovDesktop, &ModelZuvovDesktop_Action},
    {Id::ModelZuvovKeyboard, &ModelZuvovKeyboard_Action},
    {Id::AppleAbout, &AppleAbout_Action},
    {Id::HelpHelpOnLine, &HelpHelpOnLine_Action},
};

QAction* item(MenuCommand command)
{
    return MenuEdit::instance().Item(command);
}

} // namespace

// A second call would connect the same lambdas again, and ShowModel would then run twice for each
// signal. The window is the context object of these connections, so they end when it is destroyed.
void AddMenuHandlers(EditX& window)
{
    MenuEdit& bar = MenuEdit::instance();
    bar.InstallOn(window);
    MenuHandlerTable handlers;
    // The function pointer is copied into the lambda under a new name, because a structured
    // binding cannot be captured directly before C++20. The lambda drops both the table's int
    // argument and the handler's answer.
    for (const auto& [command, handler] : kHandlers)
        handlers.emplace(command, [call = handler](int) { call(); });
    SharedMenuBar::BindHandlers(window, handlers);
    // A click on a model item must not move its check mark: the mark tells
    // the model this run serves until the program ends.
    for (MenuCommand model : {Id::ModelZuvovDesktop, Id::ModelZuvovKeyboard, Id::ModelZazave4})
        QObject::connect(item(model), &QAction::toggled, &window, [] { ShowModel(); });
    // Set each time the menu opens as well, so it never shows a model from
    // before the settings were read.
    QObject::connect(bar.Child(QStringLiteral("ModelMenu"))->menu(), &QMenu::aboutToShow, &window,
                     [] { ShowModel(); });
    // Sets the marks for the first time, without waiting for a toggle or for the menu to open.
    ShowModel();
}

void ShowModel()
{
    QAction* desktop = item(Id::ModelZuvovDesktop);
    QAction* keyboard = item(Id::ModelZuvovKeyboard);
    QAction* x4 = item(Id::ModelZazave4);
    // setChecked emits toggled when the state changes, and AddMenuHandlers connects toggled to
    // this function. Without the blockers, setting a mark would enter ShowModel again; they let
    // signals through again when the function returns.
    const QSignalBlocker desktopBlocker(desktop);
    const QSignalBlocker keyboardBlocker(keyboard);
    const QSignalBlocker x4Blocker(x4);
    x4->setVisible(false);
    x4->setChecked(false);
    // With ZUVOV_MODEL at MODEL_DESKTOP, a click that ticked the Keyboard item ends here with
    // Desktop ticked and Keyboard clear. A value that is neither model leaves both clear.
    desktop->setChecked(ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_DESKTOP);
    keyboard->setChecked(ModuleNew::ZUVOV_MODEL == ModuleNew::MODEL_KEYBOARD);
}

// Loading, saving, copying, pasting and initializing all go through ModPop::ProgramListMenu and
// differ only in the ProgramOp, which is cast because the operation is passed as a number.
bool ProgramLoadSingleProgram_Action()
{
    ModPop::ProgramListMenu(static_cast<long long>(ModPop::ProgramOp::LoadProgramFile), 0, 0);
    return false;
}

bool ProgramSaveSingleProgram_Action()
{
    ModPop::ProgramListMenu(static_cast<long long>(ModPop::ProgramOp::SaveEditProgram), 0, 0);
    return false;
}

bool m_File_ProgramBanks_Action()
{
    new_sup_module::Z08_SHOW_BANKS();
    return true;
}

bool m_File_ProgramLibrary_Action()
{
    new_sup_module::Z08_SHOW_LIB();
    return true;
}

bool m_File_PhantomBanks_Action()
{
    new_sup_module::Z08_SHOW_PHAN();
    return true;
}

bool FilePreferences_Action()
{
    // With no ToolWindowsView installed the choice does nothing, yet the answer is still true.
    if (ToolWindowsView* tools = ToolWindowsView::Installed())
        tools->ShowPreferences();
    return true;
}

// The result of close() is dropped, so the answer is false whether or not the window closed.
bool FileQuit_Action()
{
    // The window's close asks whether to exit and may be cancelled.
    EditX::instance().close();
    return false;
}

// Takes the same path as the core's EditXCommandsView::SwitchPanels, so the menu and the core flip
// the one Panel_Mode.
bool ToggleControls_Action()
{
    EditX::instance().SwitchPanels();
    return true;
}

bool meuCopyP_Action()
{
    ModPop::ProgramListMenu(static_cast<long long>(ModPop::ProgramOp::CopyEditProgram), 0, 0);
    return false;
}

bool EditPasteProgram_Action()
{
    ModPop::ProgramListMenu(static_cast<long long>(ModPop::ProgramOp::PasteToEdit), 0, 0);
    return false;
}

bool ProgramWriteProgram_Action()
{
    Transmit_Support::req_DUMP_toWRITE();
    return false;
}

bool meuRenP_Action()
{
    // The rename window takes the program by reference, so the pointer is tested before it is
    // dereferenced; while it is null the choice does nothing.
    if (Declaration_Module::EVL_EDIT)
        renwin::instance().Set_Rename(*Declaration_Module::EVL_EDIT, 0, 0, QStringLiteral("ED"));
    return false;
}

bool meuIniP_Action()
{
    ModPop::ProgramListMenu(static_cast<long long>(ModPop::ProgramOp::InitializeEdit), 0, 0);
    return false;
}

bool meuMIDISet_Action()
{
    MIDI_Module::Show_MIDI_Setup();
    return false;
}

bool mueMainSet_Action()
{
    // The model at the moment of the choice picks the window.
    GlobalsWindows::Open();
    return false;
}

// Receive, Send and Piano share ModPop::EditorsListMenu, which is given the EditorAction itself
// and so needs no cast.
bool MIDIReceiveCurrentProgram_Action()
{
    ModPop::EditorsListMenu(ModPop::EditorAction::Receive);
    return false;
}

bool MIDITransmitCurrentProgram_Action()
{
    ModPop::EditorsListMenu(ModPop::EditorAction::Send);
    return false;
}

// Genetics, the morpher and both snapshot items go through ModPop::AccessPRO; the ToolWindow
// number alone tells them apart.
bool OptionsProgramGenetics_Action()
{
    ModPop::AccessPRO(static_cast<long long>(ModPop::ToolWindow::Genetics), 0, 0);
    return false;
}

bool OptionsMorpher_Action()
{
    ModPop::AccessPRO(static_cast<long long>(ModPop::ToolWindow::Morpher), 0, 0);
    return false;
}

bool OptionsVPiano_Action()
{
    ModPop::EditorsListMenu(ModPop::EditorAction::Piano);
    return false;
}

bool SnapShotAddSnapshot_Action()
{
    ModPop::AccessPRO(static_cast<long long>(ModPop::ToolWindow::AddSnapshot), 0, 0);
    return false;
}

bool SnapShotViewSnapShots_Action()
{
    ModPop::AccessPRO(static_cast<long long>(ModPop::ToolWindow::Snapshots), 0, 0);
    return false;
}

// Leaves the check marks alone: ShowModel, connected to the item's toggled signal, sets them from
// ZUVOV_MODEL.
bool ModelZuvovDesktop_Action()
{
    ModuleNew::ChangeModel(ModuleNew::MODEL_DESKTOP);
    return true;
}

bool ModelZuvovKeyboard_Action()
{
    ModuleNew::ChangeModel(ModuleNew::MODEL_KEYBOARD);
    return true;
}

bool AppleAbout_Action()
{
    // Nothing is shown while no ToolWindowsView is installed, as with the preferences.
    if (ToolWindowsView* tools = ToolWindowsView::Installed())
        tools->ShowAbout(false);
    return false;
}

bool HelpHelpOnLine_Action()
{
    SupportPage::Open();
    return false;
}

} // namespace EditXMenus
