/*
 * Shows a window and moves it to the middle of the primary screen's available area, using the size
 * it had before it was shown.
 */
#include "controls/CenterWithSize.h"

#include "core/app/New_Fun_Module.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace New_Fun_Module {

void CenterWithSize(QWidget* window)
{
    if (!window)
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const int width = window->width();
    const int height = window->height();
    window->show();
    // Halves cut toward zero, as whole pixels.
    const long long top = AssertSize(static_cast<long long>((area.height() - height) / 2.0), 0, area.height());
    const long long left = AssertSize(static_cast<long long>((area.width() - width) / 2.0), 0, area.width());
    // The offsets count from the area's corner, so the area's own origin is added; it is not zero
    // where a system bar takes the top or left edge.
    window->move(area.x() + static_cast<int>(left), area.y() + static_cast<int>(top));
}

} // namespace New_Fun_Module
