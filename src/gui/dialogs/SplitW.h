#pragma once
// The note picker: a small borderless window with a one-row key strip. A key
// pressed on it becomes the value of the parameter or sequencer step it was
// opened for, through the editor's own panels, so that the edit buffer, the
// views and the instrument follow.

#include <QWidget>

class GrandPiano_Roll;
class QLabel;

class SplitW : public QWidget {
    Q_OBJECT
public:
    // The one picker, created hidden when none exists.
    static SplitW& instance();
    static bool exists();

    long long ParamX = 0; // the parameter index or sequencer step (from MH_Program::SEQUENCE_OFFSET on) it was opened for
    long long mValue = 0; // the last key released

    GrandPiano_Roll* Piano_C = nullptr;
    // The name of the note under the pointer; it lies beyond the strip, outside
    // the width ShowMe gives.
    QLabel* STAT = nullptr;

    // Sets the target, sizes the window for it (the whole strip for a
    // parameter, the lower half for a step) and shows it. A picker that its
    // caller did not place opens just below the pointer, next to what opened it.
    void ShowMe(long long parameter);
    // A key pressed on the strip, note 0-127: the target takes it.
    void Piano_C_KeyON(long long note);
    // A key let go: the same key as the last one let go closes the picker.
    void Piano_C_KeyOFF(long long note);
    // The pointer is over another key.
    void Piano_C_ShowKey(long long note);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    SplitW();
    ~SplitW() override;
};
