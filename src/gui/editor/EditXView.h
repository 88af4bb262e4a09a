#pragma once
// The sound editor as the core sees it (EditorView): forwards to the editor
// window's single instance and to the two zoom windows', so each window is
// still created on its first reference.

#include "core/base/EditorView.h"

class EditXView final : public EditorView {
public:
    ProgramPanelView& EA() override;
    SequencerPanelView& SQ() override;
    ProgramPanelView& ZoomEA() override;
    SequencerPanelView& ZoomSQ() override;
    void reDraw(bool erase) override;
    void ShowStatus(const QString& text) override;
    void StartTimerONLINE() override;
    void ShowNotePicker(long long target, long long noteParameter) override;
};

// The editor's view for the core; GuiViews::InstallAll installs it.
EditorView& EditorWindowView();
