#pragma once
// What the editor's commands and its panel switch reach in the editor window
// EditX: which panel it shows and its zoom factor, the toolbar buttons that
// the switch changes, the places of the two panels and of the status line,
// the link LEDs of its program panel and the sequencer panel's draw-mode
// menu. The GUI's editor window implements it; without it the commands
// change only the core's own state.

#include "core/base/InstalledView.h"

#include <QString>

// A panel's place in the window, in whole pixels.
struct PanelPlace {
    long long left = 0;
    long long top = 0;
    long long width = 0;
    long long height = 0;
    friend bool operator==(const PanelPlace&, const PanelPlace&) = default;
};

// EditX.Panel_Mode: which panel the editor shows in full.
enum class PanelMode : long long {
    Program = 0,   // the program panel
    Sequencer = 1, // the sequencer panel, with the program panel's miniature over it
};

class EditorCommandsView : public InstalledView<EditorCommandsView> {
public:
    virtual ~EditorCommandsView() = default;

    // EditX.Panel_Mode.
    virtual PanelMode Panel_Mode() const = 0;
    virtual void SetPanel_Mode(PanelMode mode) = 0;
    // EditX.SwitchPanels: toggles Panel_Mode and shows the other panel.
    virtual void SwitchPanels() = 0;
    // EditX.ScaleWN, the editor's zoom factor.
    virtual float ScaleWN() const = 0;

    // The panel switch's steps, called in the order the switch takes them.
    // "Seq Template" (TBar 9), then "Draw Mode" (TBar 10), shown or hidden.
    virtual void ShowSequencerTools(bool shown) = 0;
    // TBar_SEQ takes the caption, then the command code.
    virtual void SetSequencerButton(const QString& caption, long long command) = 0;
    // SQ: its left edge, then its bounds, then the factor; then it is shown.
    virtual void ShowSequencerPanel(const PanelPlace& place, float factor) = 0;
    // SQ.CloseMe: the step selection is cleared, the functions window hidden.
    virtual void CloseSequencerPanel() = 0;
    // SQ moves left of the window by its own width; its visibility stays.
    virtual void ParkSequencerPanel() = 0;
    // EA's left edge, its visibility, and its bounds followed by its factor.
    virtual void SetProgramPanelLeft(long long left) = 0;
    virtual void SetProgramPanelVisible(bool visible) = 0;
    virtual void PlaceProgramPanel(const PanelPlace& place, float factor) = 0;
    // StatLab's left edge: 4 pixels right of toolbar button TBar(index).
    virtual void PlaceStatusAfter(long long index) = 0;

    // The link LED ParSyncO (command 600) or ParSyncE (601) of the editor's
    // program panel takes the state and repaints.
    virtual void SetLinkLed(long long command, long long value) = 0;
    // The sequencer panel's "Sliders" / "Pen" menu, just below "Draw Mode".
    virtual void SelectPenMode() = 0;
};
