#pragma once
// The sequencer zoom window: a borderless tool window over the editor with a
// sequencer panel of its own at factor 1, cut to one track's row (track 1's
// with its tempo, clock, trigger and sequencer controls). While it is shown
// (Win_FlashSQ) the sequencer values that change are shown here too; it
// hides when the editor becomes active again.

#include "editor/ZoomWindow.h"

class SeqAE;

class FlashSQ : public SingleZoomWindow<FlashSQ> {
    Q_OBJECT
public:
    SeqAE* SQ = nullptr;

    // Cuts the window to track 1-4 and shows it; any other track does
    // nothing. The window keeps its place on the screen once it has one.
    void ShowMe(long long track);

private:
    friend class SingleZoomWindow<FlashSQ>;
    FlashSQ();
};
