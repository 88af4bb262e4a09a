#pragma once
// Where the panel switch puts the editor's panels: the pure part of
// ModuleNew::SwitchPrgSeq, from the zoom's own places (PanelScaling). Every
// product is formed in double precision from the Single factor and rounded down.

#include "core/base/EditorCommandsView.h"

namespace PanelSwitch {

constexpr long long PROGRAM_PANEL = 97;   // the switch's mode for the program panel
constexpr long long SEQUENCER_PANEL = 98; // and for the sequencer panel

// The toolbar buttons the status line follows.
constexpr long long TBAR_XY_PAD = 13;
constexpr long long TBAR_DRAW_MODE = 10;

struct Layout {
    long long contentLeft = 0; // L0: right of the left wooden panel, when shown
    PanelPlace sequencer;      // mode 98 only
    PanelPlace program;
    float programFactor = 1.0f;
    long long statusAfter = 0; // the TBar index whose right edge the status line follows
};

// The placements of a mode (97 or 98) at the factor, with or without the
// wooden side panels; false for another mode.
bool Compute(long long mode, float factor, bool woodOn, Layout& out);

} // namespace PanelSwitch
