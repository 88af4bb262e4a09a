#pragma once
// The time the double-click test and other interval checks read, in ticks of
// 1/60 second since the program started. Tests install their own source.

#include <functional>

namespace Platform {

long long Ticks();

// Replaces where ticks come from; an empty function restores the real clock.
void setTicksSource(std::function<long long()> source);

// Milliseconds on a clock that never goes back, for measuring how much of a
// wait is left.
long long Milliseconds();

// Replaces where milliseconds come from; an empty function restores the real clock.
void setMillisecondsSource(std::function<long long()> source);

} // namespace Platform
