#pragma once
// An on/off LED with a caption to its right, on a dark ground of its own
// unless the desktop is in dark mode. Toggles at each press and tells its
// host (Clicked); tells its host when it opens (OpenMe), before it is first
// painted.

#include <QColor>
#include <QString>
#include <QWidget>

class LedCheckClassLb : public QWidget {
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
    void reDraw(bool erase);

signals:
    void Clicked(LedCheckClassLb* control);
    void OpenMe(LedCheckClassLb* control);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool opened_ = false;
};
