#pragma once
// The step editor window: steps of one sequencer track entered from the
// scroll bars, the on-screen piano or a MIDI keyboard.

#include <QWidget>
#include <array>

class SeqEdit : public QWidget {
    Q_OBJECT
public:
    // The one window, created on first reference.
    static SeqEdit& instance();
    // Connects the core's step-editor view to this window; the window is
    // still created on the core's first reference to it.
    static void InstallView();

    long long SeqN = 0;      // track 0-3
    long long Cur_Pos = 0;   // selected step 0-15
    long long KeyOffset = 0; // octaves added to received notes, -4 to +4
    bool GO_NOT = false;     // shows a step change without sending it
    std::array<long long, 16> StepVal{};

    // Opens the editor on track 0-3 with its 16 steps from the edit buffer;
    // first is kept as given. Another track does nothing.
    void ShowMe(long long first, long long track);
    long long FirstArg = 0;

    // A received note goes into the selected step; the next step is selected.
    void ChangeByKey(long long note);
    void ChangeStepNo(long long step);
    void ChangeStepVal(long long step, long long value);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    SeqEdit();
};
