#pragma once
// The ground of the small drawn controls that paint themselves when asked:
// reDraw repaints at once or at the next paint, and the open event runs once,
// by itself at the first polish, before the control is first shown or drawn
// (or, for a control made to open at its first show, right after that show).
// A control whose host may also run the open event itself runs it once all
// the same. A quick second press reaches the control's mousePressEvent as a
// press of its own (QWidget's double-click handling), so each press counts.

#include <QWidget>

class DrawnControl : public QWidget {
    Q_OBJECT
public:
    // When the open event runs by itself.
    enum class Opening {
        AtFirstPolish, // before the control is first shown or drawn
        AtFirstShow,   // right after the control is first shown; never while it stays hidden
    };

    explicit DrawnControl(QWidget* parent = nullptr, Opening opening = Opening::AtFirstPolish);

    // With erase the control is repainted at once, else at the next paint.
    void reDraw(bool erase);

protected:
    // The open event; nothing unless the control has one. One that its host
    // may call too (a public Event_Open) begins with `if (!BeginOpen()) return;`.
    virtual void Event_Open() {}
    // Whether the open event is to go on: false once it has run (by itself or
    // called by the host), else true, and from now on it has run.
    bool BeginOpen();
    bool event(QEvent* event) override;

private:
    // Runs the open event by itself unless it has run.
    void open();

    enum class State { Closed, OpeningByItself, Open };
    Opening opening_;
    State state_ = State::Closed;
};
