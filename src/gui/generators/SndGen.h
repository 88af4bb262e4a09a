#pragma once
// The sound generator window: the genetics pane, which breeds offspring from
// two parent programs, or the morpher pane, which blends two programs, one at
// a time, titled after the one shown. Each pane is built and its preset file
// read the first time it is shown; a pane shown in this run writes its file
// when it is put away for the other, when the window closes and at quit.
// Closing only hides the window.

#include <QWidget>

class MorpherCont;
class SndMutCont;

class SndGen : public QWidget {
    Q_OBJECT
public:
    // The one window, created on first reference.
    static SndGen& instance();
    static bool exists();

    static constexpr long long GENETICS_FILE = 77;
    static constexpr long long MORPHER_FILE = 88;

    SndMutCont* SndMut = nullptr;
    MorpherCont* MorpherC = nullptr;

    // Brings the window to the front with the genetics pane (false) or the
    // morpher pane (true), titled after it.
    void ShowGen(bool morpher);
    // Writes the preset file of the pane on show, once it has been shown in
    // this run; a file that could not be written is reported. False when it
    // could not be written.
    bool SavePresets();

protected:
    // Closing hides the window and keeps the pane on show's presets.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // The window gone (a test program closes every window between its
    // tests): the next reference makes a new one.
    ~SndGen() override;

private:
    SndGen();
    void hideGenerator();
    void hideMorpher();
    void showGenerator();
    void showMorpher();
};
