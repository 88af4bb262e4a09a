#pragma once
// Brightens or darkens a picture, as the drawn controls do for their pressed
// and lit looks.

#include <QImage>

namespace Platform {

// A new picture whose red, green and blue each have the amount (rounded to a
// whole step) added and are kept within 0..255; alpha stays as it was, and so
// does the picture passed in. A negative amount darkens. The result has the
// picture's format when that is one of the 32-bit RGB formats, otherwise ARGB32.
QImage Brightness(const QImage& picture, double amount);

} // namespace Platform
