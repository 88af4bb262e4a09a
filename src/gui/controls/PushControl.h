#pragma once
// A drawn push control: a press with the left or the contextual button (or,
// for a left-button control, with the left button alone) holds it, showing
// its held look, until the release; the control decides what a release over
// it does.

#include "controls/ControlSupport.h"
#include "controls/DrawnControl.h"

class PushControl : public DrawnControl {
    Q_OBJECT
public:
    using Buttons = ControlSupport::HeldPress::Buttons;

    explicit PushControl(QWidget* parent = nullptr, Buttons buttons = Buttons::LeftOrContextual,
                         Opening opening = Opening::AtFirstPolish);

protected:
    // Stores the held look's flag (no repaint).
    virtual void SetHeld(bool held) = 0;
    // The release that ends a hold, at its position in the control; the held
    // flag is already off, the control not yet repainted.
    virtual void Released(const QPointF& position) = 0;

    // A press that holds the control sets the flag and repaints.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ControlSupport::HeldPress press_;
};
