#pragma once
// Where a zoom window first opens: beside the pointer, on the screen.

#include <QPoint>
#include <QSize>

namespace ZoomPlacement {

// The top-left corner for a window of the size: a little below and right of
// the pointer, moved back inside the pointer's screen where it would leave it.
QPoint BesidePointer(const QSize& size);

} // namespace ZoomPlacement
