#pragma once
// The GUI's start-up: what the platform does once the application object exists.

namespace App {

// The open event (App::Event_Open), then the splash, then MIDI once the
// splash is on screen.
void Start();

} // namespace App
