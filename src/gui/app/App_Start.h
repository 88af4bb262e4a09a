#pragma once
// The GUI's start-up: what the platform does once the application object exists.

namespace App {

// The open event (App::Event_Open), then the splash, then the program
// library's file and MIDI once the splash is on screen. When another copy of the program runs, nothing of that:
// the event loop ends at once with status 1.
void Start();
// What Start left to run once the event loop comes round, dropped unrun, as a
// new process has nothing of it waiting; the test programs call it between
// tests, the program never does.
void ResetStartForTest();

} // namespace App
