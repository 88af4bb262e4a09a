#include "core/editor/PanelSwitch.h"

#include "core/app/Declaration_Module.h"
#include "core/editor/PanelScaling.h"

namespace PanelSwitch {

// The switch and the zoom place the panels with one wood width.
static_assert(PanelScaling::WOOD_WIDTH == Declaration_Module::Wood_Width);

namespace {
PanelPlace place(const PanelScaling::Rect& r)
{
    return PanelPlace{r.left, r.top, r.width, r.height};
}
} // namespace

bool Compute(long long mode, float factor, bool woodOn, Layout& out)
{
    if (mode != PROGRAM_PANEL && mode != SEQUENCER_PANEL)
        return false;
    const PanelPlace full = place(PanelScaling::FullPanel(factor, woodOn));
    out = Layout{};
    out.contentLeft = PanelScaling::ContentLeft(factor, woodOn);
    if (mode == SEQUENCER_PANEL) {
        out.sequencer = full;
        // The program panel becomes a miniature inside the sequencer panel's area.
        out.program = place(PanelScaling::MiniatureAfterSwitch(factor, woodOn));
        out.programFactor = PanelScaling::MiniatureFactor(factor);
        out.statusAfter = TBAR_DRAW_MODE;
    } else {
        out.program = full;
        out.programFactor = factor;
        out.statusAfter = TBAR_XY_PAD;
    }
    return true;
}

} // namespace PanelSwitch
