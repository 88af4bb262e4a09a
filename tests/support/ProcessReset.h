#pragma once
// What a fresh test program holds before its first test, put back before each
// test, so that a program run whole gives every test the ground it has when it
// runs alone in a process of its own: the module state of the core, the views
// and hooks installed at start-up, the single instances, the environment and
// the private data folder.

#include <functional>

namespace ProcessReset {

// Takes note of the state as the program stands before its first test (after
// the windows were connected to the core, where they are).
void capture();
// Puts the noted state back, drops what the last test left running (single
// instances, the MIDI client and its ports, timed tasks) and empties the data
// folder. Does nothing before capture().
void restore();
// A test program adds what only it knows how to put back (its windows); each
// runs first, before the core's state is put back.
void addStep(std::function<void()> step);

} // namespace ProcessReset
