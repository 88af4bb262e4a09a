// Showing a program in the sound editor: every parameter control, the three
// envelope graphs, the sequencer panel's controls, steps and key modes, and
// the head labels. The two layouts run one procedure over their own byte
// indices.

#include "core/program/MH_Program.h"

#include "core/base/CurrentProgram.h"
#include "core/base/EditorView.h"
#include "core/base/Flags.h"
#include "core/base/Model.h"
#include "core/base/ZoomWindowsInUse.h"
#include "core/program/ProgramLayout.h"

namespace {

// redrawAfterControls: the editor is invalidated right after the controls
// (the Keyboard's layout), else after the steps.
void show(const MH_Program& p, const ProgramLayout::Layout& layout, bool redrawAfterControls, bool flag)
{
    Declarations::GonotGuard quiet; // nothing shown here goes back to the instrument

    EditorView* editor = EditorView::Installed();
    if (!editor)
        return;
    ProgramPanelView& panel = editor->EA();
    SequencerPanelView& seq = editor->SQ();

    const QString name = QString::fromLatin1(p.Name());
    const QString category = p.Category();
    const QString number = MH_Program::HeadNumber(Program_Module::Cur_SBn, Program_Module::Cur_SPr);
    panel.SetHead(name, category, number);
    if (ModuleNew::Win_FlashEA)
        editor->ZoomEA().SetHead(name, category, number);

    // Off screen only: the window is invalidated once below.
    for (long long i = 0; i <= layout.lastPanelControl; ++i)
        panel.Par_SetValue(i, p.byteAt(int(i)), false, false);
    if (redrawAfterControls)
        editor->reDraw(false);

    for (int g = 0; g < 3; ++g) {
        auto stage = [&](long long s) { return p.byteAt(int(layout.envelopeStage(g, s))); };
        panel.ShowEnvelope(g, stage(ProgramLayout::ATTACK), stage(ProgramLayout::DECAY),
                           stage(ProgramLayout::SUSTAIN), stage(ProgramLayout::RELEASE));
    }

    seq.Par_SetValue(SequencerPanelView::TEMPO, p.byteAt(int(layout.tempo)), false, true);
    seq.Par_SetValue(SequencerPanelView::CLOCK_DIVIDE, p.byteAt(int(layout.clockDivide)), false, true);
    seq.Par_SetValue(SequencerPanelView::TRIGGER, p.byteAt(int(layout.trigger)), false, true);
    seq.Par_SetValue(SequencerPanelView::SEQUENCER, p.byteAt(int(layout.sequencer)), false, true);

    // Every key mode is set before the first step, so that each step is
    // captioned in its track's mode. Destinations 1-3 are oscillator pitches.
    for (int t = 0; t < ProgramLayout::TRACKS; ++t) {
        const int d = p.byteAt(int(layout.destination(t)));
        seq.SetKeyMode(t, d >= 1 && d <= 3);
        seq.Par_SetValue(t, d, false, true);
    }

    for (int j = 0; j < ProgramLayout::TRACKS * SequencerPanelView::STEPS; ++j)
        seq.Seq_SetValue(j, p.byteAt(MH_Program::SEQUENCE_OFFSET + j), flag, false);

    if (!redrawAfterControls)
        editor->reDraw(false);
    seq.reDraw(false);
}

} // namespace

QString MH_Program::HeadNumber(long long bank, long long program)
{
    return QString(QChar(char16_t(65 + bank))) + QLatin1Char(':')
         + QStringLiteral("%1").arg(program + 1, 3, 10, QLatin1Char('0'));
}

void MH_Program::Display(bool)
{
    switch (ModuleNew::ZUVOV_MODEL) {
    case ModuleNew::MODEL_DESKTOP:
        Display_SoundDK(false);
        break;
    case ModuleNew::MODEL_KEYBOARD:
    case ModuleNew::MODEL_X4:
        Display_SoundKB(false);
        break;
    default:
        break;
    }
}

void MH_Program::Display_SoundDK(bool flag)
{
    show(*this, ProgramLayout::Desktop, false, flag);
}

void MH_Program::Display_SoundKB(bool flag)
{
    show(*this, ProgramLayout::Keyboard, true, flag);
}
