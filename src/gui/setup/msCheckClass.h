#pragma once
// The LED check box of the MIDI setup window: a press flips its value and
// raises Clicked. It makes itself 20 x 20 when it opens.

#include "controls/DrawnControl.h"

class msCheckClass : public DrawnControl {
    Q_OBJECT
public:
    explicit msCheckClass(QWidget* parent = nullptr);

    static constexpr int OPEN_SIZE = 20;

    bool mValue = false;

    // Stores the value and repaints; raises nothing.
    void SetValue(bool value);

signals:
    void Clicked();

protected:
    void Event_Open() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
