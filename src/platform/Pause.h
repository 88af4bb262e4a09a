#pragma once
// The blocking pauses the MIDI protocol needs (50 ms after a system-exclusive
// message). Tests install a recorder so that they neither sleep nor lose the
// information that a pause was made.

#include <functional>

namespace Platform {

// Blocks the calling (main) thread for the given time; nothing else runs meanwhile.
void Pause(int milliseconds);

// Replaces how pauses are made; an empty function restores real sleeping.
void setPauseHandler(std::function<void(int milliseconds)> handler);

} // namespace Platform
