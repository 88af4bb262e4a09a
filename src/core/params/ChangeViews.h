#pragma once
// What the outgoing and the received parameter change do alike: show the
// value on the editor's views, write the edit buffer's byte, and switch the
// sequencer and the arpeggiator off when the other one comes on. Without an
// editor view the views are skipped.

#include "core/base/EditorView.h"
#include "core/params/ModuleNew.h"
#include "core/program/MH_Program.h"
#include "core/program/ProgramLayout.h"

namespace ModuleNew::ChangeViews {

// The sequencer steps' parameter indices, track after track.
constexpr long long FIRST_STEP = MH_Program::SEQUENCE_OFFSET;
constexpr long long LAST_STEP = FIRST_STEP + ProgramLayout::TRACKS * SequencerPanelView::STEPS - 1;

// Writes the edit buffer's byte; an index outside its data writes nothing.
void WriteEditByte(long long index, char byte);

// A point of an envelope graph (type 0 attack to 3 release) on the program
// panel, then on the open zoom window's.
void ShowEnvelopeStage(EditorView& editor, int envelope, long long type, long long value);

// A panel control (0 to lastPanelControl) or a sequencer step shows the value
// on the editor's control or step, then on the open zoom window's.
void ShowValue(EditorView& editor, long long lastPanelControl, long long index, long long value);

// The arpeggiator switched on turns the sequencer off: the sequencer panel's
// switch passes its 0 on as a change of its own (without an editor,
// withoutEditor(index) makes that change), the byte follows, then the open
// zoom window's switch.
template <class WithoutEditor>
void SwitchSequencerOff(EditorView* editor, const ProgramLayout::Layout& layout, WithoutEditor&& withoutEditor)
{
    if (editor)
        editor->SQ().Par_SetValue(SequencerPanelView::SEQUENCER, 0, true, true);
    else
        withoutEditor(layout.sequencer);
    WriteEditByte(layout.sequencer, 0);
    if (editor && Win_FlashSQ)
        editor->ZoomSQ().Par_SetValue(SequencerPanelView::SEQUENCER, 0, false, true);
}

// The sequencer switched on turns the arpeggiator off: its control on the
// program panel passes its 0 on as a change of its own (without an editor,
// withoutEditor(index) makes that change), then the byte follows.
template <class WithoutEditor>
void SwitchArpeggiatorOff(EditorView* editor, const ProgramLayout::Layout& layout, WithoutEditor&& withoutEditor)
{
    if (editor)
        editor->EA().Par_SetValue(layout.arpeggiatorSwitch, 0, true, true);
    else
        withoutEditor(layout.arpeggiatorSwitch);
    WriteEditByte(layout.arpeggiatorSwitch, 0);
}

} // namespace ModuleNew::ChangeViews
