#pragma once
// The program's MIDI service: ALSA through RtMidi, or a running JACK server
// through libjack when the environment variable ZUVOV_VARNEL_MIDI_API is
// "jack" (letter case ignored).

// Whether the environment chooses JACK.
bool jackChosenByEnvironment();
// Installs the back end the environment chooses. Called once at program
// start; opens nothing yet.
void installDefaultMidiBackend();
