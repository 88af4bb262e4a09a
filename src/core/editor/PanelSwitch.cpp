#include "editor/PanelSwitch.h"

namespace PanelSwitch {

namespace {
long long down(double value)
{
    return static_cast<long long>(value);
}
} // namespace

bool Compute(long long mode, float factor, bool woodOn, long long woodWidth, Layout& out)
{
    if (mode != PROGRAM_PANEL && mode != SEQUENCER_PANEL)
        return false;
    const double f = factor;
    const long long l0 = woodOn ? down(double(woodWidth) * f) : 0;
    const PanelPlace full{l0, 20, down(1150.0 * f), down(670.0 * f)};
    out = Layout{};
    out.contentLeft = l0;
    if (mode == SEQUENCER_PANEL) {
        out.sequencer = full;
        // The program panel becomes a miniature inside the sequencer panel's area.
        out.program = PanelPlace{down(630.0 * f + double(l0)), down(170.0 * f + 20.0), down(442.0 * f),
                                 down(257.0 * f)};
        out.programFactor = static_cast<float>(f / 2.6);
        out.statusAfter = TBAR_DRAW_MODE;
    } else {
        out.program = full;
        out.programFactor = factor;
        out.statusAfter = TBAR_XY_PAD;
    }
    return true;
}

} // namespace PanelSwitch
