#pragma once
// An on/off LED that toggles at each press and tells its host (Clicked).
// The toggle happens at the press; the release does not matter, and a quick
// second press toggles again, like any press.

#include "controls/DrawnControl.h"

class LedCheckClass : public DrawnControl {
    Q_OBJECT
public:
    explicit LedCheckClass(QWidget* parent = nullptr);

    bool Value = false;
    // A tag of the host's; the control never reads it.
    long long GroupType = 0;

    // Stores the value and repaints; raises nothing.
    void SetValue(bool value);

signals:
    void Clicked(LedCheckClass* control);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
