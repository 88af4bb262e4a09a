#pragma once
// The note picker: a small borderless window with a one-row key strip. A key
// pressed on it becomes the value of the parameter or sequencer step it was
// opened for, through the editor's own panels, so that the edit buffer, the
// views and the instrument follow.

#include <QWidget>

class SplitW : public QWidget {
    Q_OBJECT
public:
    // The one picker, created hidden when none exists.
    static SplitW& instance();
    static bool exists();

    long long ParamX = 0; // the parameter index or sequencer step (from MH_Program::SEQUENCE_OFFSET on) it was opened for
    long long mValue = 0; // the last key released

    // Sets the target, sizes the window for it (the whole strip for a
    // parameter, the lower half for a step) and shows it.
    void ShowMe(long long parameter);
    // A key pressed on the strip, note 0-127.
    void Piano_C_KeyON(long long note);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    SplitW();
    ~SplitW() override;
};
