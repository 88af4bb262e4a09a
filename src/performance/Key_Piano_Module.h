#pragma once

namespace Key_Piano_Module {

// The global MIDI channel, 0 to 15, of every channel message the program sends.
extern long long MIDI_CH;
// Above 0 once the virtual piano window has opened.
extern long long VPiano_Win;

} // namespace Key_Piano_Module
