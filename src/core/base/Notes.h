#pragma once
// The global MIDI channel and the settings the note players share: read by
// the input filter, the settings files and the global settings alike.

namespace Key_Piano_Module {

// The global MIDI channel, 0 to 15, of every channel message the program sends.
extern long long MIDI_CH;
// Note-on velocity of the virtual piano and the typed-note player.
extern long long MIDIVolume;
// Base note of the typed-note player, in semitones.
extern long long octave;
// Above 0 once the virtual piano window has opened: received notes then reach it.
extern long long VPiano_Win;

} // namespace Key_Piano_Module
