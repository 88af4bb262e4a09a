#pragma once
// The floating sequencer-track window: a sequencer panel of its own, showing
// one of its tracks beside the editor.

#include <QWidget>

class SeqAE;

class FlashSQ : public QWidget {
    Q_OBJECT
public:
    // The one window, created hidden on first reference.
    static FlashSQ& instance();

    SeqAE* SQ = nullptr;

    // Cuts the window to track 1-4's row of its panel ("SEQUENCER 1" to
    // "SEQUENCER 4") and shows it; track 1 takes in the clock controls.
    void ShowMe(long long track);

protected:
    void changeEvent(QEvent* event) override;

private:
    FlashSQ();
};
