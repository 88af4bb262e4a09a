#pragma once
// The sequencer's windows as the core's command dispatcher reaches them: the
// sequence functions window, the step editor, the template library and the
// pen-mode pop-up of the editor's sequencer panel. The GUI implements it.

#include "app/InstalledView.h"

class SequencerToolsView : public InstalledView<SequencerToolsView> {
public:
    virtual ~SequencerToolsView() = default;
    // The sequence functions window is shown (made first when there is none);
    // it works on Seq_Module::SeqFunSeq.
    virtual void ShowFunctions() = 0;
    // The step editor is opened on track 0-3.
    virtual void ShowStepEditor(long long track) = 0;
    // The sequence template library is shown (made first when there is none).
    virtual void ShowTemplates() = 0;
    // The editor's sequencer panel offers "Sliders" and "Pen" at the screen point.
    virtual void SelectPenMode(long long x, long long y) = 0;
};
