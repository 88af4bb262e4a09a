#pragma once
// The program panel: hosts the shared parameter controls 0-110 of
// Module_GenSupport::ParV. It keeps an off-screen picture of the whole panel,
// copies each control's own picture into it, hit-tests the controls and
// forwards the pointer and wheel events to the one under the pointer.

#include "editor/EditorView.h"
#include "program/ProgramLayout.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>

class EnvClass;
class QLabel;

class EditACon : public QWidget, public ProgramPanelView {
    Q_OBJECT
public:
    // The panel hosts the parameter indices 0 to this one, on every model.
    static constexpr long long LAST_CONTROL = ProgramLayout::HIGHEST_PANEL_CONTROL;

    explicit EditACon(QWidget* parent = nullptr);

    // The panel's off-screen picture.
    QImage BUFF;
    // The panel's zoom factor.
    float ScaleWN = 1.0f;
    // The envelope graphs: filter envelope, VCA envelope, envelope 3.
    EnvClass* Env0 = nullptr;
    EnvClass* Env1 = nullptr;
    EnvClass* Env2 = nullptr;
    // The head: the shown program's name, its category, and the current bank
    // and program number.
    QLabel* CurSndT = nullptr;
    QLabel* CurSndC = nullptr;
    QLabel* CurSndN = nullptr;

    // Binds the graphs to the stage parameters of the selected model.
    void SetInitial();

    // The first parameter index 0-110 whose control holds the point strictly
    // inside its rectangle, else -1.
    long long FindControl(long long x, long long y) const;
    // Sets the shared control, copies its picture into BUFF and, with redraw,
    // repaints its rectangle on screen.
    void Par_SetValue(long long index, long long value, bool send, bool redraw) override;
    // Graph 0-2 (Env0, Env1, Env2) takes one stage value, or a whole envelope
    // and is redrawn; the head labels take their texts.
    void SetEnvelopeStage(int graph, long long type, long long value) override;
    void ShowEnvelope(int graph, long long attack, long long decay, long long sustain,
                      long long release) override;
    void SetHead(const QString& name, const QString& category, const QString& number) override;
    // Passes a new zoom factor to the controls and repaints the whole panel.
    void ScaleMe(float factor);
    // Rebuilds BUFF at the panel's size from every laid-out control's picture.
    void PaintBUFF();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    EnvClass* graph(int index) const;
    // Copies one control's picture into BUFF and, with redraw, repaints its rectangle.
    void showControl(long long index, bool redraw = true);
    // Places the head labels at the panel's zoom factor.
    void placeHead();

    long long current_ = -1;   // the control the last press went to
    bool pressTaken_ = false;  // that control took the press: drags and release follow
    QPoint lastPointer_;       // last pointer position a move reported
    QSize paintedSize_;        // the size BUFF was last built for
};
