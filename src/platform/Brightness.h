#pragma once
// Brightens or darkens a picture: the amount is added to the red, green and
// blue of every pixel, each clamped to 0..255; alpha is kept. The picture
// passed in is unchanged; a new one is returned.

#include <QImage>

namespace Platform {

QImage Brightness(const QImage& picture, double amount);

} // namespace Platform
