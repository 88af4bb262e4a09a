#pragma once
// An on/off LED with a caption to its right, on a dark ground of its own
// unless the desktop is in dark mode. Toggles at each press and tells its
// host (Clicked); tells its host when it opens (OpenMe), before it is first
// painted.

#include "controls/DrawnControl.h"

#include <QColor>
#include <QString>

class LedCheckClassLb : public DrawnControl {
    Q_OBJECT
public:
    explicit LedCheckClassLb(QWidget* parent = nullptr);

    static constexpr QRgb GROUND = 0xFF282828;

    bool Value = false;
    // A tag of the host's; the control never reads it.
    long long GroupType = 0;
    // Empty: no text, and the LED in the top left corner.
    QString Caption;
    QColor fcolor = QColor(0xFF, 0xFF, 0xFF);
    // Caption size in points; also the distance from the LED's top to the
    // caption's baseline.
    long long tSize = 11;

    void SetValue(bool value);
    void PaintMe(QPainter& g);

signals:
    void Clicked(LedCheckClassLb* control);
    void OpenMe(LedCheckClassLb* control);

protected:
    void Event_Open() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
