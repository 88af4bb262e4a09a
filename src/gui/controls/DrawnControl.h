#pragma once
// The ground of the small drawn controls that paint themselves when asked:
// reDraw repaints at once or at the next paint, and the open event runs once,
// at the first polish, before the control is first shown or drawn. A quick
// second press reaches the control's mousePressEvent as a press of its own
// (QWidget's double-click handling), so each press counts.

#include <QWidget>

class DrawnControl : public QWidget {
    Q_OBJECT
public:
    explicit DrawnControl(QWidget* parent = nullptr);

    // With erase the control is repainted at once, else at the next paint.
    void reDraw(bool erase);

protected:
    // The open event; nothing unless the control has one.
    virtual void Event_Open() {}
    bool event(QEvent* event) override;

private:
    bool opened_ = false;
};
