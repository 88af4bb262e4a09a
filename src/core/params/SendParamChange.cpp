#include "core/params/ModuleNew.h"

#include "core/base/Flags.h"
#include "core/midi/MIDI_Module.h"
#include "core/params/ChangeViews.h"
#include "core/params/KelVirCont.h"
#include "core/params/Module_GenSupport.h"
#include "core/program/CaptionModule.h"
#include "core/program/ProgramLayout.h"

#include <array>
#include <optional>

// The outgoing parameter change: the single road of every change made in the
// editor. In order: the value pop-up (when the caller asks for one), the
// oscillator link, the branches of the envelope stages, the clock and
// sequencer settings and the track destinations, and then the common path:
// the views that show the parameter, the edit buffer's byte, and the NRPN.
// Without an editor view the views are skipped and everything else happens.

namespace ModuleNew {

namespace {

using namespace ChangeViews;
using ProgramLayout::Layout;
using LinkRoutine = void (*)(long long, long long, long long, long long, bool);

// What the outgoing change does apart on each layout: its byte indices and
// menu ids, and the link routines of the model.
struct Model {
    const Layout& layout;
    LinkRoutine syncOsc;
    LinkRoutine syncEnv;
};

constexpr Model kDesktop{ProgramLayout::Desktop, SYNC_OSC_DK, SYNC_ENV_DK};
constexpr Model kKeyboard{ProgramLayout::Keyboard, SYNC_OSC_KB, SYNC_ENV_KB};

constexpr long long MENU_ASSIGN = 105;
constexpr long long MENU_NOTE = 111;
constexpr long long MENU_CLOCK = 999;
// The Desktop's common destination list, which adds nothing at its end.
constexpr long long MENU_COMMON_DESTINATION = 40;

struct EnvelopeStage {
    int envelope; // 0 filter, 1 VCA, 2 envelope 3
    long long stage;
};

std::optional<EnvelopeStage> envelopeStage(const Layout& layout, long long index)
{
    for (int e = 0; e < 3; ++e) {
        const long long first = layout.envelopeStage(e, ProgramLayout::AMOUNT);
        if (index >= first && index <= first + ProgramLayout::RELEASE)
            return EnvelopeStage{e, index - first};
    }
    return std::nullopt;
}

bool isLinkedOscillator(long long index)
{
    // Frequency, fine tune, shape, glide and sub-oscillator of both oscillators;
    // the keyboard-tracking switches (4 and 10) are not linked.
    switch (index) {
    case 0: case 1: case 2: case 3: case 5: case 6: case 7: case 8: case 9: case 11:
        return true;
    default:
        return false;
    }
}

bool isPitchDestination(long long value)
{
    return value == 1 || value == 2 || value == 3;
}

// The value the user picks for the menu id, or a negative number when the
// menu is closed without a choice.
long long popUpValue(const Layout& layout, long long menuId, long long highest)
{
    if (layout.isDestinationMenu(menuId)) {
        MenuFlag = menuId == MENU_COMMON_DESTINATION ? 0 : menuId;
        return CaptionModule::DestinationMenu(0, 0);
    }
    if (menuId == MENU_ASSIGN)
        return CaptionModule::AssignMenu(0, 0);
    if (menuId == MENU_CLOCK)
        return CaptionModule::ClockMenu(0, 0);
    return CaptionModule::ParameterMenus(0, 0, menuId, highest);
}

// The sequencer panels' own control of a clock or sequencer setting.
void mirrorOnSequencerPanels(long long element, long long value)
{
    EditorView* editor = EditorView::Installed();
    if (!editor)
        return;
    editor->SQ().Par_SetValue(element, value, false, true);
    if (Win_FlashSQ)
        editor->ZoomSQ().Par_SetValue(element, value, false, true);
}

void change(const Model& model, ChangeKind kind, long long index, long long menuId,
            long long nrpn, long long value, bool flag);

// A switch that another switch turns off. On screen its control makes that
// change itself (the control sends what it is set to); without an editor the
// same change is made for it.
void switchOffWithoutEditor(const Model& model, long long index)
{
    const KelVirCont* descriptor = Module_GenSupport::ParV[index].get();
    if (descriptor)
        change(model, ChangeKind::Value, index, descriptor->Param, descriptor->NRPN, 0, true);
}

void clockAndSequencerSettings(const Model& model, long long index, long long value)
{
    const Layout& layout = model.layout;
    EditorView* editor = EditorView::Installed();
    auto withoutEditor = [&model](long long sw) { switchOffWithoutEditor(model, sw); };
    if (index == layout.tempo) {
        mirrorOnSequencerPanels(SequencerPanelView::TEMPO, value);
    } else if (index == layout.clockDivide) {
        mirrorOnSequencerPanels(SequencerPanelView::CLOCK_DIVIDE, value);
    } else if (index == layout.trigger) {
        mirrorOnSequencerPanels(SequencerPanelView::TRIGGER, value);
    } else if (index == layout.arpeggiatorSwitch) {
        // The arpeggiator and the sequencer are never on together: switching
        // the arpeggiator on first switches the sequencer off, as a change of
        // its own that the instrument receives first.
        if (value == 1)
            SwitchSequencerOff(editor, layout, withoutEditor);
    } else if (index == layout.sequencer) {
        if (value == 1)
            SwitchArpeggiatorOff(editor, layout, withoutEditor);
        mirrorOnSequencerPanels(SequencerPanelView::SEQUENCER, value);
    }
    // The arpeggiator mode has no control on the sequencer panels.
}

// A track whose destination is an oscillator pitch shows its steps as notes.
void switchTrackMode(SequencerPanelView& panel, long long track, bool keyMode,
                     const std::array<long long, SequencerPanelView::STEPS>& values)
{
    panel.SetKeyMode(track, keyMode);
    panel.SetSteps(track, values, false);
    panel.RefreshSeq(track);
}

void trackDestination(long long track, long long value)
{
    EditorView* view = EditorView::Installed();
    if (!view)
        return;
    SequencerPanelView& editor = view->SQ();
    editor.Par_SetValue(track, value, false, true);
    if (Win_FlashSQ)
        view->ZoomSQ().Par_SetValue(track, value, false, true);
    // Only the editor's track decides; the floating window's follows it.
    const bool keyMode = isPitchDestination(value);
    if (editor.KeyMode(track) == keyMode)
        return;
    switchTrackMode(editor, track, keyMode, editor.Steps(track));
    // The floating track takes the editor's steps as they stand after being set
    // again there (a quantised editor track has lowered its odd values).
    if (Win_FlashSQ)
        switchTrackMode(view->ZoomSQ(), track, keyMode, editor.Steps(track));
}

void commonPath(const Layout& layout, long long index, long long nrpn, long long value)
{
    if (EditorView* editor = EditorView::Installed())
        ShowValue(*editor, layout.lastPanelControl, index, value);
    WriteEditByte(index, char(value));
    if (!Declarations::GONOT)
        MIDI_Module::Send_NRPN(nrpn, value);
}

void change(const Model& model, ChangeKind kind, long long index, long long menuId,
            long long nrpn, long long value, bool flag)
{
    const Layout& layout = model.layout;
    // An index outside the program block has no byte, no view and no
    // parameter on the instrument: the whole change is dropped.
    if (index < 0 || index >= Module_GenSupport::PARAMETER_COUNT)
        return;

    if (kind == ChangeKind::PopUp) {
        if (menuId == MENU_NOTE) {
            // The key the user presses on the picker is a change of its own.
            if (EditorView* editor = EditorView::Installed())
                editor->ShowNotePicker(index, layout.noteParameter);
            return;
        }
        const long long chosen = popUpValue(layout, menuId, value);
        // Closed without a choice: the parameter keeps its value everywhere.
        if (chosen < 0)
            return;
        value = chosen;
    }

    if (SYNCosc && isLinkedOscillator(index)) {
        model.syncOsc(index, menuId, nrpn, value, flag);
        return;
    }

    if (const auto es = envelopeStage(layout, index)) {
        if (SYNCenv) {
            model.syncEnv(index, menuId, nrpn, value, flag);
            return;
        }
        EditorView* editor = EditorView::Installed();
        // The graph of an attack, decay, sustain or release stage follows the value.
        if (editor && es->stage >= ProgramLayout::ATTACK)
            ShowEnvelopeStage(*editor, es->envelope, es->stage - ProgramLayout::ATTACK, value);
    } else if (layout.isClockOrSequencerSetting(index)) {
        clockAndSequencerSettings(model, index, value);
    } else if (index >= layout.destination(0) && index <= layout.destination(ProgramLayout::TRACKS - 1)) {
        trackDestination(index - layout.firstDestination, value);
    }

    commonPath(layout, index, nrpn, value);
}

} // namespace

void SendParamChange(ChangeKind kind, long long index, long long menuId, long long nrpn,
                     long long value, bool flag)
{
    if (ZUVOV_MODEL == MODEL_DESKTOP)
        SendParamChangeDK(kind, index, menuId, nrpn, value, flag);
    else if (ZUVOV_MODEL == MODEL_KEYBOARD || ZUVOV_MODEL == MODEL_X4)
        SendParamChangeKB(kind, index, menuId, nrpn, value, flag);
}

void SendParamChangeDK(ChangeKind kind, long long index, long long menuId, long long nrpn,
                       long long value, bool flag)
{
    change(kDesktop, kind, index, menuId, nrpn, value, flag);
}

void SendParamChangeKB(ChangeKind kind, long long index, long long menuId, long long nrpn,
                       long long value, bool flag)
{
    change(kKeyboard, kind, index, menuId, nrpn, value, flag);
}

void SendChangeMessage(long long, long long, long long, long long)
{
}

} // namespace ModuleNew
