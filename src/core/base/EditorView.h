#pragma once
// What the core shows in the sound editor: the program panel and the sequencer
// panel of the editor window and of the two zoom windows, the editor's status
// line, its on-line timer and the note picker. The GUI's editor window and its
// panels implement these; the core calls them in one fixed order of
// effects (views first, then the edit buffer's byte, then the NRPN).

#include "core/base/InstalledView.h"

#include <QString>
#include <array>

// A program panel (the editor's EditACon, or the section zoom window's).
class ProgramPanelView {
public:
    virtual ~ProgramPanelView() = default;
    // Sets the panel's control of the parameter index, draws it and, with
    // redraw, repaints it on screen; with send the control's change goes out too.
    virtual void Par_SetValue(long long index, long long value, bool send, bool redraw) = 0;
    // Envelope graph 0 (filter), 1 (VCA) or 2 (envelope 3): one stage follows
    // the value; type 0 attack, 1 decay, 2 sustain, 3 release.
    virtual void SetEnvelopeStage(int graph, long long type, long long value) = 0;
    // Envelope graph 0-2 shows a whole envelope and is redrawn.
    virtual void ShowEnvelope(int graph, long long attack, long long decay, long long sustain,
                              long long release) = 0;
    // The head: the shown program's name, its category and its bank and number.
    virtual void SetHead(const QString& name, const QString& category, const QString& number) = 0;
    // The whole panel is repainted.
    virtual void reDraw(bool erase) = 0;
};

// A sequencer panel (the editor's SeqAE, or the sequencer zoom window's).
class SequencerPanelView {
public:
    static constexpr int STEPS = 16; // steps of a track
    // Elements of the panel's own controls: 0-3 are the track destinations.
    static constexpr long long TEMPO = 4;
    static constexpr long long CLOCK_DIVIDE = 5;
    static constexpr long long TRIGGER = 6;
    static constexpr long long SEQUENCER = 7;

    virtual ~SequencerPanelView() = default;
    // Sets control element 0-7, draws it and, with redraw, repaints it.
    virtual void Par_SetValue(long long element, long long value, bool send, bool redraw) = 0;
    // Step 0-63 (16 per track) takes the value and is drawn.
    virtual void Seq_SetValue(long long step, long long value, bool send, bool redraw) = 0;
    // Whether track 0-3 shows its steps as note names.
    virtual bool KeyMode(long long track) const = 0;
    virtual void SetKeyMode(long long track, bool on) = 0;
    // The step values of track 0-3 as the track holds them.
    virtual std::array<long long, STEPS> Steps(long long track) const = 0;
    // Track 0-3 takes all its steps anew (each clamped and quantised as the track does).
    virtual void SetSteps(long long track, const std::array<long long, STEPS>& values, bool send) = 0;
    // Track 0-3 is drawn again and repainted.
    virtual void RefreshSeq(long long track) = 0;
    // The whole panel is repainted.
    virtual void reDraw(bool erase) = 0;
};

// The sound editor window.
class EditorView : public InstalledView<EditorView> {
public:
    virtual ~EditorView() = default;
    // The editor's program panel and sequencer panel.
    virtual ProgramPanelView& EA() = 0;
    virtual SequencerPanelView& SQ() = 0;
    // The panels of the section zoom window and of the sequencer zoom window.
    virtual ProgramPanelView& ZoomEA() = 0;
    virtual SequencerPanelView& ZoomSQ() = 0;
    // The editor window is repainted after a whole program was shown: what
    // the program's display changed in it.
    virtual void reDraw(bool erase) = 0;
    // The status line shows the text until the next one.
    virtual void ShowStatus(const QString& text) = 0;
    // Arms the on-line timer, which repaints the on-line lamps 500 ms later.
    virtual void StartTimerONLINE() = 0;
    // Opens the note picker for a parameter index or sequencer step (120-183),
    // just below the panel's control of noteParameter.
    virtual void ShowNotePicker(long long target, long long noteParameter) = 0;
};
