#pragma once
// The sequencer functions window: works on one track of the edit buffer's
// sequencer. So far it is the window and its track: each activation takes the
// track that the sequencer panel's "Functions" button chose
// (Seq_Module::SeqFunSeq) and marks the window open (SeqFun_Win); closing only
// hides it. The functions themselves come with the sequencer tools.

#include <QWidget>

class QLabel;

class SeqFun : public QWidget {
    Q_OBJECT
public:
    // The one window, created on first reference.
    static SeqFun& instance();
    static bool exists();

    // The track 0-3 the window works on.
    long long SeqNr = 0;
    // Names the track: "Seq 1" to "Seq 4".
    QLabel* TrackLabel = nullptr;

    void Event_Activate();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    SeqFun();
};
