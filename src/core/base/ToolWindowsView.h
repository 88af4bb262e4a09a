#pragma once
// The windows that the editor's commands, menus and pop-up dispatchers open:
// the GUI shows each one, creating it on first reference. Without it (the
// core run alone) nothing is shown and the rest of each command still runs.

#include "core/base/InstalledView.h"

#include <QString>

class MH_Program;

class ToolWindowsView : public InstalledView<ToolWindowsView> {
public:
    virtual ~ToolWindowsView() = default;

    // SndGen.ShowGen: the sound generator window with its genetics pane, or
    // its morpher pane.
    virtual void ShowGen(bool morpher) = 0;
    // The snapshot list window SNAP.
    virtual void ShowSnapshots() = 0;
    // The sequence template library window SeqlibWin.
    virtual void ShowSequenceTemplates() = 0;
    // The X-Y pad window MousePad; the first time it is created, which opens
    // it, and centred on the main screen.
    virtual void ShowPad(bool create) = 0;
    // The global settings window of the Desktop (GlbDK) or the Keyboard (GlbKB).
    virtual void ShowGlbDK() = 0;
    virtual void ShowGlbKB() = 0;
    // The virtual piano window VPiano.
    virtual void ShowPiano() = 0;
    // The sequencer functions window SeqFun (it reads Seq_Module::SeqFunSeq).
    virtual void ShowSequencerFunctions() = 0;
    // SeqEdit.ShowMe: the step editor on track 0-3.
    virtual void ShowStepEditor(long long first, long long track) = 0;
    // The bank manager P_BANK in its view 0 program banks, 1 library,
    // 2 phantom banks, brought to the front.
    virtual void ShowBankManager(long long view) = 0;
    // renwin.Set_Rename: the rename dialog on the program; kind "ED" (the
    // edit buffer), "BN" (the bank program at bank and number) or "SN".
    virtual void Set_Rename(const MH_Program& program, long long bank, long long number,
                            const QString& kind) = 0;
    // The open rename dialog's pending category (renwin.categX) and its label.
    virtual void SetRenameCategory(long long category) = 0;
    // The About box: run as a modal dialog (the bank manager's Help menu), or
    // brought to the front (the editor's).
    virtual void ShowAbout(bool modal) = 0;
    // The preferences window PrefWin, brought to the front.
    virtual void ShowPreferences() = 0;
};
