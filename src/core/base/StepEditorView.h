#pragma once
// What the core hands to the step editor: a note received from the
// instrument while the step editor is open (the caller tests that).

#include "core/base/InstalledView.h"

class StepEditorView : public InstalledView<StepEditorView> {
public:
    virtual ~StepEditorView() = default;
    // The note goes into the selected step and the next step is selected.
    virtual void ChangeByKey(long long note) = 0;
};
