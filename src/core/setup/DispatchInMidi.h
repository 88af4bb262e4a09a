#pragma once
// What the input filter hands to the received-parameter dispatch (its floor
// of the core comes after MIDI): installed into it at start-up.

namespace MidiSetup {

// Received NRPN pairs and program selections reach ParameterDispatch.
void InstallDispatchInMidi();

} // namespace MidiSetup
