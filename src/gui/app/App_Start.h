#pragma once
// The GUI's start-up: what the platform does once the application object exists.

namespace App {

// The open event (App::Event_Open), then the splash, then the program
// library's file and MIDI once the splash is on screen. When another copy of the program runs, nothing of that:
// the event loop ends at once with status 1.
void Start();

} // namespace App
