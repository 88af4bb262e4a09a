#pragma once
// The desktop's appearance setting: true when windows are drawn dark, that is
// when the application palette's window colour has a lightness below 128.

namespace Platform {

bool IsDarkMode();

} // namespace Platform
