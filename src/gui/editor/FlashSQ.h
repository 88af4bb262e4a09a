#pragma once
// The sequencer zoom window: a borderless tool window over the editor with a
// sequencer panel of its own at factor 1, cut to one track's row (track 1's
// with its tempo, clock, trigger and sequencer controls). While it is shown
// (Win_FlashSQ) the sequencer values that change are shown here too; it
// hides when the editor becomes active again.

#include <QWidget>

class SeqAE;

class FlashSQ : public QWidget {
    Q_OBJECT
public:
    // The one window, created hidden on first reference.
    static FlashSQ& instance();
    static bool exists();

    SeqAE* SQ = nullptr;

    // Cuts the window to track 1-4 and shows it; any other track does
    // nothing. The window keeps its place on the screen once it has one.
    void ShowMe(long long track);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    FlashSQ();
    bool placed_ = false;
};
