#pragma once
// A small drawing routine of the drawn scroll bar.

#include <QImage>
#include <QPainter>

namespace rev_Module {

// Draws the whole picture with its top left corner at (x, y), at its own size;
// a missing picture draws nothing.
void draw_picture(QPainter& g, const QImage& pic, long long x, long long y);

} // namespace rev_Module
