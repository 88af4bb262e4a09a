#pragma once
// What MIDI hands to the global settings (their floor of the core comes after
// it): installed into it at start-up.

namespace PGlobals_Module {

// A received global dump becomes the global settings.
void InstallInMidi();

} // namespace PGlobals_Module
