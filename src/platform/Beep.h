#pragma once
// The system's alert sound. The GUI installs the desktop's beep at start-up;
// with nothing installed a beep does nothing.

#include <functional>

namespace Platform {

void Beep();

// Replaces how the beep sounds; an empty function restores the silent default.
void setBeepHandler(std::function<void()> handler);

} // namespace Platform
