#pragma once
// A push button showing a left- or right-pointing arrow on a flat grey face
// with a one-pixel frame. The face turns lighter while the mouse button is
// held on it; releasing inside raises Action.

#include "controls/PushControl.h"

class ArrowButton : public PushControl {
    Q_OBJECT
public:
    explicit ArrowButton(QWidget* parent = nullptr);

    static constexpr QRgb FACE_HELD = 0xFF494949;
    static constexpr QRgb FRAME_HELD = 0xFF888888;
    static constexpr QRgb FACE = 0xFF383838;
    static constexpr QRgb FRAME = 0xFF6A6A6A;

    // Held: from a press on the control until the release.
    bool Arbdowm = false;
    // 0: left arrow, 1: right arrow, any other value: no arrow.
    long long Facing = 0;

signals:
    void Action(ArrowButton* control);

protected:
    void paintEvent(QPaintEvent* event) override;
    void SetHeld(bool held) override { Arbdowm = held; }
    // A release strictly inside raises Action; then the button repaints.
    void Released(const QPointF& position) override;
};
