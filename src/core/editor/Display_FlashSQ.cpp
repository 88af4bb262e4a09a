// Filling the sequencer zoom window's panel from the edit buffer.

#include "core/base/CurrentProgram.h"

#include "core/base/EditorView.h"
#include "core/base/Flags.h"
#include "core/base/Programs.h"
#include "core/program/MH_Program.h"
#include "core/program/ProgramLayout.h"

namespace Program_Module {

namespace {

// Copies the sequencer's values from the edit program into the zoom panel. The layout supplies the
// byte positions, which is how both models share this routine.
void fill(const ProgramLayout::Layout& layout)
{
    Declarations::GonotGuard quiet;
    EditorView* editor = EditorView::Installed();
    const ProgramRef& edit = Declaration_Module::EVL_EDIT;
    // Without a window or an edit program the panel is not even asked for.
    if (!editor || !edit)
        return;
    SequencerPanelView& panel = editor->ZoomSQ();
    const MH_Program& p = *edit;
    panel.Par_SetValue(SequencerPanelView::TEMPO, p.byteAt(int(layout.tempo)), false, true);
    panel.Par_SetValue(SequencerPanelView::CLOCK_DIVIDE, p.byteAt(int(layout.clockDivide)), false, true);
    panel.Par_SetValue(SequencerPanelView::TRIGGER, p.byteAt(int(layout.trigger)), false, true);
    panel.Par_SetValue(SequencerPanelView::SEQUENCER, p.byteAt(int(layout.sequencer)), false, true);
    for (int t = 0; t < ProgramLayout::TRACKS; ++t) {
        const int d = p.byteAt(int(layout.destination(t)));
        // Destinations 1 to 3 switch the track to key mode, so 2 does and 0 or 4 does not; the
        // mode is set before the value.
        panel.SetKeyMode(t, d >= 1 && d <= 3);
        panel.Par_SetValue(t, d, false, true);
    }
    // One running index covers the steps of all tracks, read as consecutive bytes from an offset
    // that does not depend on the layout.
    for (int i = 0; i < ProgramLayout::TRACKS * SequencerPanelView::STEPS; ++i)
        panel.Seq_SetValue(i, p.byteAt(MH_Program::SEQUENCE_OFFSET + i), false, false);
    // Comes last, once every value is in place.
    panel.reDraw(false);
}

} // namespace

void Display_FlashSQDK()
{
    fill(ProgramLayout::Desktop);
}

void Display_FlashSQKB()
{
    fill(ProgramLayout::Keyboard);
}

} // namespace Program_Module
