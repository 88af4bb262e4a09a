// The editor's command dispatcher and its panel switch.

#include "core/editor/EditorCommand.h"

#include "core/app/Declaration_Module.h"
#include "core/base/EditorCommandsView.h"
#include "core/base/EditorView.h"
#include "core/base/Programs.h"
#include "core/base/SequenceFunctionsTrack.h"
#include "core/base/ToolWindowsView.h"
#include "core/editor/ModPop.h"
#include "core/editor/PanelSwitch.h"
#include "core/params/ModuleNew.h"

namespace ModuleNew {

namespace {

constexpr long long TRACKS = 4;

EditorCommandsView* editor()
{
    return EditorCommandsView::Installed();
}

// The code's offset from a per-track base, or -1 when it is not one of its four.
long long trackOf(long long command, EditorCommand base)
{
    // An offset of 0-3 is the track itself: base + 2 gives 2, while base + 4 or a code below the
    // base gives -1.
    const long long track = command - code(base);
    return track >= 0 && track < TRACKS ? track : -1;
}

// Commands 97 and 98 preset the mode so that the toggle lands on their panel.
void showPanel(PanelMode presetMode)
{
    // The mode has to be set before SwitchPanels, which toggles away from it; without an editor
    // view neither happens.
    if (EditorCommandsView* view = editor()) {
        view->SetPanel_Mode(presetMode);
        view->SwitchPanels();
    }
}

void setLink(bool& link, long long command, long long value)
{
    // The flag is stored even when no editor view is installed; only the LED needs one. Any
    // nonzero value switches the link on.
    link = value != 0;
    if (EditorCommandsView* view = editor())
        view->SetLinkLed(command, value);
}

} // namespace

// The first and third arguments are not read. Codes with a case of their own return from the
// switch; the rest go on to the per-track ranges, and a code in none of them does nothing.
void SendCommandMessage(long long, long long command, long long, long long value)
{
    ToolWindowsView* tools = ToolWindowsView::Installed();
    switch (static_cast<EditorCommand>(command)) {
    case EditorCommand::ShowSequencer:
        // The preset names the panel being left: Program here, so the toggle ends on the
        // sequencer.
        showPanel(PanelMode::Program);
        return;
    case EditorCommand::ShowProgram:
        showPanel(PanelMode::Sequencer);
        return;
    case EditorCommand::Receive:
        ModPop::EditorsListMenu(ModPop::EditorAction::Receive);
        return;
    case EditorCommand::Send:
        ModPop::EditorsListMenu(ModPop::EditorAction::Send);
        return;
    case EditorCommand::Snapshot:
        ModPop::AccessPRO(static_cast<long long>(ModPop::ToolWindow::AddSnapshot), 0, 0);
        return;
    case EditorCommand::Write:
        ModPop::EditorsListMenu(ModPop::EditorAction::Write);
        return;
    case EditorCommand::Genetics:
        ModPop::AccessPRO(static_cast<long long>(ModPop::ToolWindow::Genetics), 0, 0);
        return;
    case EditorCommand::XYPad:
        ModPop::AccessPRO(static_cast<long long>(ModPop::ToolWindow::XYPad), 0, 0);
        return;
    case EditorCommand::Globals:
        ModPop::EditorsListMenu(ModPop::EditorAction::Global);
        return;
    case EditorCommand::Morpher:
        ModPop::AccessPRO(static_cast<long long>(ModPop::ToolWindow::Morpher), 0, 0);
        return;
    case EditorCommand::DrawMode:
        if (EditorCommandsView* view = editor())
            view->SelectPenMode();
        return;
    case EditorCommand::LinkOscillators:
        setLink(SYNCosc, command, value);
        return;
    case EditorCommand::LinkEnvelopes:
        setLink(SYNCenv, command, value);
        return;
    case EditorCommand::SequenceTemplates:
        ModPop::AccessPRO(static_cast<long long>(ModPop::ToolWindow::SequenceTemplates), 0, 0);
        return;
    default:
        break;
    }
    if (const long long track = trackOf(command, EditorCommand::Functions); track >= 0) {
        // ShowSequencerFunctions takes no track, so the choice goes through the shared SeqFunSeq,
        // which is set first and kept even when no tool windows are installed.
        Seq_Module::SeqFunSeq = track;
        if (tools)
            tools->ShowSequencerFunctions();
    } else if (const long long track = trackOf(command, EditorCommand::Edit); track >= 0) {
        if (tools)
            tools->ShowStepEditor(0, track);
    } else if (const long long track = trackOf(command, EditorCommand::Reset); track >= 0) {
        ResetTrack(track);
    }
}

void SwitchPrgSeq(long long mode)
{
    EditorCommandsView* view = editor();
    if (!view)
        return;
    PanelSwitch::Layout layout;
    // Compute runs before the first change to the view, so a mode other than 97 or 98 leaves the
    // panels as they were.
    if (!PanelSwitch::Compute(mode, view->ScaleWN(), Declaration_Module::WoodON, layout))
        return;
    if (mode == PanelSwitch::SEQUENCER_PANEL) {
        view->ShowSequencerTools(true);
        // The button offers the way back: its caption and command belong to the panel that is not
        // at full size.
        view->SetSequencerButton(QStringLiteral("VOICE"), code(EditorCommand::ShowProgram));
        view->ShowSequencerPanel(layout.sequencer, view->ScaleWN());
        // The program panel stays hidden while it is moved and shrunk to the miniature, then
        // appears in place. At a window factor of 1.3 its own factor is 0.5.
        view->SetProgramPanelVisible(false);
        view->PlaceProgramPanel(layout.program, layout.programFactor);
        view->PlaceStatusAfter(layout.statusAfter);
        view->SetProgramPanelVisible(true);
    } else {
        view->ShowSequencerTools(false);
        view->SetSequencerButton(QStringLiteral("SEQUENCER"), code(EditorCommand::ShowSequencer));
        // For mode 97 Compute leaves layout.sequencer at its defaults, so this branch closes and
        // parks that panel instead of placing it.
        view->CloseSequencerPanel();
        view->ParkSequencerPanel();
        view->SetProgramPanelLeft(layout.contentLeft);
        view->SetProgramPanelVisible(false);
        view->PlaceProgramPanel(layout.program, layout.programFactor);
        view->PlaceStatusAfter(layout.statusAfter);
        view->SetProgramPanelVisible(true);
    }
}

} // namespace ModuleNew
