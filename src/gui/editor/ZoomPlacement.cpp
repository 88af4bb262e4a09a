/*
 * Clamps a position near the pointer to the available screen area, or leaves it unclamped when
 * there is no screen.
 */
#include "editor/ZoomPlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace ZoomPlacement {

QPoint BesidePointer(const QSize& size)
{
    const QPoint pointer = QCursor::pos();
    QPoint at = pointer + QPoint(12, 12);
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return at;
    const QRect room = screen->availableGeometry();
    // right() is the last column inside, hence the + 1: with columns 0 to 1919 and a width of 802,
    // x is at most 1118. For a window wider than the room the outer max wins and keeps its left
    // edge on the screen.
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - size.height())));
    return at;
}

} // namespace ZoomPlacement
