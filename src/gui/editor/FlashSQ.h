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

protected:
    void changeEvent(QEvent* event) override;

private:
    FlashSQ();
};
