#pragma once
// The program's MIDI service: ALSA through RtMidi, or a running JACK server
// through libjack when the environment variable ZUVOV_VARNEL_MIDI_API is
// "jack" (letter case ignored).

// Installs that back end. Called once at program start; opens nothing yet.
void installDefaultMidiBackend();
