#pragma once
// Text of the drawn controls: the platform's interface font ("System") at the
// layouts' sizes, which are points on a 72-dpi screen, so a size is that many
// pixels whatever the device's resolution.

#include <QFont>

class QPaintDevice;

namespace DrawnText {

// The interface font at the size (fractions kept) for drawing on the device.
QFont System(double size, bool bold, const QPaintDevice& device);

// The width of the text in that font on the device, in pixels with fractions.
double Width(const QString& text, const QFont& font, const QPaintDevice& device);

} // namespace DrawnText
