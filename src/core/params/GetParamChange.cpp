// Received parameter changes: a value the instrument reports for a parameter
// of the sound program. One routine per model, each a dispatch on a few
// special indices followed, for every index, by the default path:
//
// - the attack, decay, sustain and release of the three envelopes move their
//   point on the envelope graphs (program panel, then the open zoom window);
// - tempo, clock divide, trigger and the sequencer switch are also shown by
//   the editor's sequencer panel; on the Keyboard and x4 a received switch-on
//   of the sequencer or of the arpeggiator switches the other one off, as an
//   outgoing change of that switch (which transmits only while nothing is
//   held back);
// - a track destination keeps its track showing notes (destinations 1-3, the
//   oscillator pitches) or numbers;
// - the default path shows the value on the parameter's control or sequencer
//   step, then on the open zoom window's, and writes the edit buffer's byte
//   last.
//
// Views take the value as received (each control limits what it shows);
// nothing but the two switch-offs is ever sent. Without an editor view the
// views are skipped and the edit buffer still follows.

#include "core/params/ModuleNew.h"

#include "core/params/ChangeViews.h"
#include "core/params/KelVirCont.h"
#include "core/params/Module_GenSupport.h"
#include "core/program/MH_Program.h"
#include "core/program/ProgramLayout.h"

#include <algorithm>

namespace ModuleNew {

namespace {

using namespace ChangeViews;
using ProgramLayout::Layout;

struct Received {
    const Layout& layout;
    // The Desktop ignores this index; on the other models it is just outside the block.
    bool ignores999;
    // A received switch-on of the sequencer or the arpeggiator switches the other off.
    bool switchesOff;
};

constexpr Received kDesktop{ProgramLayout::Desktop, true, false};
constexpr Received kKeyboard{ProgramLayout::Keyboard, false, true};

constexpr long long IGNORED_DESKTOP_INDEX = 999;

// The byte holds 0 to 255: a larger value is stored as 255, not as its low
// eight bits. An index outside the block writes nothing.
void storeByte(long long index, long long value)
{
    WriteEditByte(index, char(std::clamp<long long>(value, 0, 255)));
}

// Attack to release of an envelope: its point moves on both open program panels.
void envelopeGraphs(EditorView& editor, const Layout& layout, long long index, long long value)
{
    for (int e = 0; e < 3; ++e) {
        const long long attack = layout.envelopeStage(e, ProgramLayout::ATTACK);
        const long long release = layout.envelopeStage(e, ProgramLayout::RELEASE);
        if (index < attack || index > release)
            continue;
        ShowEnvelopeStage(editor, e, index - attack, value);
        return;
    }
}

// A switch that a received switch-on turns off, without an editor: the change
// its control would pass on is made for it.
void switchOffWithoutEditor(long long index)
{
    if (const KelVirCont* descriptor = Module_GenSupport::ParV[std::size_t(index)].get())
        SendParamChange(ChangeKind::Value, index, descriptor->Param, descriptor->NRPN, 0, true);
}

void clockAndSequencer(EditorView* editor, const Received& model, long long index, long long value)
{
    const Layout& layout = model.layout;
    auto onSequencerPanel = [editor](long long element, long long v, bool send) {
        if (editor)
            editor->SQ().Par_SetValue(element, v, send, true);
    };
    if (index == layout.tempo) {
        onSequencerPanel(SequencerPanelView::TEMPO, value, false);
    } else if (index == layout.clockDivide) {
        onSequencerPanel(SequencerPanelView::CLOCK_DIVIDE, value, false);
    } else if (index == layout.trigger) {
        onSequencerPanel(SequencerPanelView::TRIGGER, value, false);
    } else if (index == layout.sequencer) {
        onSequencerPanel(SequencerPanelView::SEQUENCER, value, false);
        if (!model.switchesOff)
            return;
        if (value == 1)
            SwitchArpeggiatorOff(editor, layout, switchOffWithoutEditor);
        if (editor && Win_FlashSQ)
            editor->ZoomSQ().Par_SetValue(SequencerPanelView::SEQUENCER, value, false, true);
    } else if (index == layout.arpeggiatorSwitch && model.switchesOff && value == 1) {
        SwitchSequencerOff(editor, layout, switchOffWithoutEditor);
    }
}

// Only the editor's sequencer panel follows; the zoom window is filled from
// the edit buffer each time it is shown.
void trackDestination(EditorView& editor, long long track, long long value)
{
    SequencerPanelView& panel = editor.SQ();
    panel.Par_SetValue(track, value, false, true);
    // Decided on the value as received, whatever the control shows.
    const bool keyMode = value >= 1 && value <= 3;
    if (panel.KeyMode(track) == keyMode)
        return;
    // The mode first, so that the steps set again take its labels.
    panel.SetKeyMode(track, keyMode);
    panel.SetSteps(track, panel.Steps(track), false);
    panel.RefreshSeq(track);
}

// Any panel control shows the value, whichever model's layout it belongs to.
void defaultPath(EditorView* editor, long long index, long long value)
{
    if (editor)
        ShowValue(*editor, ProgramLayout::HIGHEST_PANEL_CONTROL, index, value);
    storeByte(index, value);
}

void received(const Received& model, long long index, long long value)
{
    if (model.ignores999 && index == IGNORED_DESKTOP_INDEX)
        return;
    // Outside the program block: no view, no byte.
    if (index < 0 || index >= MH_Program::BLOCK_SIZE)
        return;
    const Layout& layout = model.layout;
    EditorView* editor = EditorView::Installed();
    if (editor)
        envelopeGraphs(*editor, layout, index, value);
    if (layout.isClockOrSequencerSetting(index))
        clockAndSequencer(editor, model, index, value);
    if (editor && index >= layout.destination(0) && index <= layout.destination(ProgramLayout::TRACKS - 1))
        trackDestination(*editor, index - layout.firstDestination, value);
    defaultPath(editor, index, value);
}

} // namespace

void GetParamChangeDK(long long index, long long value)
{
    received(kDesktop, index, value);
}

void GetParamChangeKB(long long index, long long value)
{
    received(kKeyboard, index, value);
}

// The x4 takes the Keyboard's steps, index for index.
void GetParamChangeX4(long long index, long long value)
{
    received(kKeyboard, index, value);
}

bool ReceivedChangeStaysLocal(long long model, long long index)
{
    if (model != MODEL_KEYBOARD && model != MODEL_X4)
        return true;
    return index != kKeyboard.layout.sequencer && index != kKeyboard.layout.arpeggiatorSwitch;
}

} // namespace ModuleNew
