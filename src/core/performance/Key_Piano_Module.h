#pragma once

namespace Key_Piano_Module {

// The global MIDI channel, 0 to 15, of every channel message the program sends.
extern long long MIDI_CH;
// Note-on velocity of the virtual piano and the typed-note player.
extern long long MIDIVolume;
// Base note of the typed-note player, in semitones.
extern long long octave;
// Above 0 once the virtual piano window has opened.
extern long long VPiano_Win;

} // namespace Key_Piano_Module

namespace Key_Piano_Module {

// All Notes Off (controller 123, value 0) on each of the 16 MIDI channels.
void Set_Silence();

} // namespace Key_Piano_Module
