#pragma once
// What the core shows in the selected model's global settings window (GlbDK,
// GlbKB or GlbX4): the value controls, addressed by global index as the
// window's control sets VS (sliders), Qsp (their value labels), qSc (pop-ups)
// and qSk (check boxes) are.
//
// The core calls the setters only while Declaration_Module::Win_Main and
// Declarations::GONOT are both set: the window is open, and the change events
// its controls raise while they are set must do nothing (no store, no send).
// Every value handed over already lies within the control's range (see
// PGlobals_Module's table): an out-of-range stored value reaches the window as
// a clamped slider position or as row -1.

#include "core/base/InstalledView.h"

#include <QString>

class GlobalsView : public InstalledView<GlobalsView> {
public:
    virtual ~GlobalsView() = default;
    // Slider VS(index) moves to position, which lies within its range.
    virtual void SetSlider(long long index, long long position) = 0;
    // Value label Qsp(index) shows text (the stored value minus its offset).
    virtual void SetLabel(long long index, const QString& text) = 0;
    // Pop-up qSc(index) selects row, counted from 0; -1 selects no row.
    virtual void SetPopupRow(long long index, long long row) = 0;
    // Check box qSk(index) is ticked or unticked.
    virtual void SetCheckBox(long long index, bool ticked) = 0;
};
