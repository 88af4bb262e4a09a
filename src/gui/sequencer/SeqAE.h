#pragma once
// The step sequencer panel: four tracks of 16 steps and eight parameter
// controls of its own (the four track destinations, tempo, clock divide,
// sequencer trigger and the sequencer switch). It composes the tracks' step
// pictures and the controls' pictures into an off-screen picture and shows
// the screen from there; presses, drags, releases and wheel steps over a
// control are forwarded to it.

#include "editor/EditorView.h"
#include "params/KelVirCont.h"
#include "sequencer/SeqClass.h"

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <array>
#include <memory>

// The elements of ParS are those of SequencerPanelView: 0-3 the track
// destinations, then TEMPO, CLOCK_DIVIDE, TRIGGER and SEQUENCER.
class SeqAE : public QWidget, public SequencerPanelView {
    Q_OBJECT
public:
    explicit SeqAE(QWidget* parent = nullptr);
    ~SeqAE() override;

    float ScaleWN = 1.0f;
    std::array<std::unique_ptr<KelVirCont>, 8> ParS;
    long long CurControl = -1;
    std::unique_ptr<SeqClass> SeqC0;
    std::unique_ptr<SeqClass> SeqC1;
    std::unique_ptr<SeqClass> SeqC2;
    std::unique_ptr<SeqClass> SeqC3;
    QImage BUFF;

    // Track 0-3, else null.
    SeqClass* track(long long t) const;

    // Makes the eight controls for the selected model: the parameter indices
    // and destination menus of its program layout, the ranges of its
    // parameter table.
    void SetInitial();
    void SetParametersDK();
    void SetParametersKB();

    // The first control 0-7 whose rectangle strictly holds the point, else
    // 1000 + track for a track's step area, 1010 + track for the strip below
    // a track, else -1.
    long long FindControl(long long x, long long y) const;
    // Sets control element through KelVirCont::setValue, draws it into BUFF
    // and, with redraw, repaints its rectangle.
    void Par_SetValue(long long element, long long value, bool send, bool redraw) override;
    // Step 0-63 (16 per track): the track stores the value, the step is drawn
    // into BUFF and, with redraw, repainted. 64 or more changes nothing.
    void Seq_SetValue(long long step, long long value, bool send, bool redraw) override;
    // Track 0-3's key mode and steps, as the track holds them (SeqClass::KeyMode,
    // SeqClass::xValue, SeqClass::SetValueS); another track has none.
    bool KeyMode(long long track) const override;
    void SetKeyMode(long long track, bool on) override;
    std::array<long long, STEPS> Steps(long long track) const override;
    void SetSteps(long long track, const std::array<long long, STEPS>& values, bool send) override;
    // Draws the 16 step pictures of track 0-3 into BUFF and repaints the track.
    void RefreshSeq(long long track) override;
    void ScaleMe(float scale);
    void PaintBUFF();
    // Steps first to last of track 0-3, or of all four (-1), become the
    // selection (on), or the tracks lose theirs (off); the tracks are redrawn.
    void SelectSteps(long long track, long long first, long long last, bool on);
    // The "Sliders" / "Pen" menu at the screen point: the choice sets how the
    // mouse edits the steps of this panel's four tracks.
    void SelectPenMode(long long x, long long y);
    // Leaving the sequencer view: the editor's sequencer panel loses its step
    // selection and the sequencer functions window is hidden.
    void CloseMe();
    // Repaints the whole panel from BUFF; the Boolean says whether the
    // background is erased first (BUFF covers it either way).
    void reDraw(bool erase) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void setParameters(long long model, bool desktopCaptions);
    KelVirCont* control(long long element) const;
    void drawStep(const SeqClass& t, long long s);

    bool pressTaken_ = false;
    QPoint lastPointer_;
};
