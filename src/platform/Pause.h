#pragma once
// Waiting between MIDI messages. The instrument needs time to digest a
// system-exclusive message (50 ms) before the next message reaches it. The
// output waits for that with a timer, so that the program goes on answering
// meanwhile; it blocks only where nothing else may run any more (at quit, to
// let the messages already queued go out before the ports close). Tests
// install their own handlers, so that they record every wait and decide when
// time passes instead of sleeping.

#include <functional>

namespace Platform {

// Blocks the calling (main) thread for the given time; nothing else runs meanwhile.
void Pause(int milliseconds);

// Replaces how blocking pauses are made; an empty function restores real sleeping.
void setPauseHandler(std::function<void(int milliseconds)> handler);

// Runs the task from the event loop once the given time has passed; returns at once.
void After(int milliseconds, std::function<void()> task);

// Replaces how timed tasks are run; an empty function restores the event loop's timers.
void setAfterHandler(std::function<void(int milliseconds, std::function<void()> task)> handler);

} // namespace Platform
