#pragma once
// Small helpers shared by the drawn controls: their text font, the integer
// truncation of the single-precision layout formulas, their pictures, the
// clamp of a scroll position, the wheel's notches and the press that a push
// control holds.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

class QWidget;
class QMouseEvent;
class QWheelEvent;

namespace ControlSupport {

// The platform's interface font at a size in pixels (the layout's sizes are
// points on a 72-dpi screen), bold or not.
QFont SystemFont(int pixelSize, bool bold = false);

// The width of a text in a font, in pixels.
double TextWidth(const QFont& font, const QString& text);

// Truncates toward zero as an integer conversion does; a value that is not a
// number gives 0 and one beyond any position is held at a bound far outside
// every control, so no conversion overflows.
long long Trunc(double value);

// A new off-screen picture of the given size, every pixel transparent; a
// size of 0 or less in either direction gives a null picture.
QImage NewPicture(long long width, long long height);

// Draws a picture unless it is missing.
void DrawPicture(QPainter& g, const QPointF& at, const QImage& picture);

// Gives an opaque 32-bit picture the layout of the pixels the painter paints
// on, when that is the other 32-bit layout (with or without alpha): an opaque
// picture holds the very same bytes in either, and a copy from one layout to
// the other converts every pixel where one in the same layout is a block copy.
void TakeLayoutOf(QImage& opaque, const QPainter& onto);

// Moves a scroll position to the place asked, held in 0..max. False, with the
// position left as it is, when the place asked is the present one or becomes
// it once held in range.
bool MovePosition(long long& value, long long position, long long max);

// Whether a press is with the left or the contextual (right) button.
bool LeftOrContextual(const QMouseEvent& event);

// The press that a push control holds from a press on it until the release.
// A left-button control leaves a press with another button to its host (the
// event is ignored) and only the left button's release ends its hold; a
// left-or-contextual control takes a press with either, and any release ends
// its hold.
class HeldPress {
public:
    enum class Buttons { Left, LeftOrContextual };
    explicit HeldPress(Buttons buttons) : buttons_(buttons) {}

    // Whether the press holds the control from now on.
    bool press(QMouseEvent& event);
    // Whether the release ends a hold.
    bool release(const QMouseEvent& event);

private:
    Buttons buttons_;
    bool held_ = false;
};

// Turns wheel movements into notches of 120 units: small touchpad movements
// add up until they make a notch. Steps take the controls' own sign: a positive
// step scrolls down (later rows), which is Qt's negative angle.
class WheelNotches {
public:
    // The whole notches that this event completes, with their sign.
    int add(const QWheelEvent& event);
    void reset() { rest_ = 0; }

private:
    int rest_ = 0;
};

} // namespace ControlSupport
