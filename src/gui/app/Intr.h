#pragma once
// The splash window: the model's splash picture with the version text. It is
// the window the program opens first; at its second tick it creates the hidden
// window Menus, and at its sixth (2.4 s after it opened) it shows the sound
// editor and closes itself.

#include <QColor>
#include <QWidget>

class QPainter;
class QTimer;

class Intr : public QWidget {
    Q_OBJECT
public:
    // The single splash, created (and so opened) on first reference.
    static Intr* instance();
    static bool exists();
    // The picture and texts of the splash, by model; the about window shows
    // the same face. x4EditorColour: the "EDITOR" text of the x4's face.
    static void PaintFace(QPainter& g, QRgb x4EditorColour);

    QTimer* Timer3() const { return Timer3_; }
    void Timer3_Action();
    // The tick counter: 1, 2, 3, 4 (then 7), 8, 9 at ticks 1 to 6.
    long long tickCount() const { return ticks_; }
    // True once the splash has been painted.
    bool hasPainted() const { return painted_; }

signals:
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Intr();
    void Event_Open();

    QTimer* Timer3_;
    long long ticks_ = 0;
    bool painted_ = false;
};
