#pragma once
// The program model's part of the message routines: what MIDI hands to the
// edit buffer.

namespace ZZZZZ {

// A received edit-buffer dump becomes the edit buffer and is shown: installed
// into MIDI at start-up.
void InstallInMidi();

} // namespace ZZZZZ
