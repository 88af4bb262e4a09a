#include "core/editor/ZoomFill.h"

#include "core/base/CurrentProgram.h"
#include "core/base/EditorView.h"
#include "core/base/Flags.h"
#include "core/base/Model.h"
#include "core/base/Programs.h"
#include "core/program/MH_Program.h"
#include "core/program/ProgramLayout.h"

namespace Program_Module {

namespace {

// The last parameter index either layout shows on the program panel.
constexpr long long LAST_PANEL_INDEX = ProgramLayout::HIGHEST_PANEL_CONTROL;

// The layout of the selected model; the Keyboard's for any other value, as
// the x4 shares it.
const ProgramLayout::Layout& layout()
{
    const ProgramLayout::Layout* chosen = ProgramLayout::ForModel(ModuleNew::ZUVOV_MODEL);
    return chosen ? *chosen : ProgramLayout::Keyboard;
}

} // namespace

void Display_FlashEAKB()
{
    Declarations::GonotGuard quiet;
    EditorView* editor = EditorView::Installed();
    const ProgramRef& edit = Declaration_Module::EVL_EDIT;
    if (!editor || !edit)
        return;
    const MH_Program& p = *edit;
    ProgramPanelView& panel = editor->ZoomEA();
    panel.SetHead(QString::fromLatin1(p.Name()), p.Category(), MH_Program::HeadNumber(Cur_SBn, Cur_SPr));
    // Drawn off screen one by one, shown with one repaint.
    for (long long i = 0; i <= LAST_PANEL_INDEX; ++i)
        panel.Par_SetValue(i, p.byteAt(int(i)), false, false);
    panel.reDraw(false);
    const ProgramLayout::Layout& l = layout();
    for (int g = 0; g < 3; ++g) {
        auto stage = [&](long long s) { return p.byteAt(int(l.envelopeStage(g, s))); };
        panel.ShowEnvelope(g, stage(ProgramLayout::ATTACK), stage(ProgramLayout::DECAY),
                           stage(ProgramLayout::SUSTAIN), stage(ProgramLayout::RELEASE));
    }
}

} // namespace Program_Module
