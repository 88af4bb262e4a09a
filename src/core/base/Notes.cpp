/*
 * Gives the note players' shared settings their storage, all starting at zero.
 */
#include "core/base/Notes.h"

namespace Key_Piano_Module {

long long MIDI_CH = 0;
long long VPiano_Win = 0;
long long MIDIVolume = 0;
long long octave = 0;

} // namespace Key_Piano_Module
