/*
 * Judges darkness from the current application palette, afresh on each call.
 */
#include "platform/DarkMode.h"

#include <QGuiApplication>
#include <QPalette>

namespace Platform {

bool IsDarkMode()
{
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

} // namespace Platform
