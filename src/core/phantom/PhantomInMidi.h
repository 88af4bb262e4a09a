#pragma once
// What MIDI hands to the phantom banks (their floor of the core comes after
// it): installed into it at start-up.

namespace FileH {

// A received edit buffer asked for by the phantom banks is stored in the
// phantom bank on show; the phantom bank on show, sent to a bank, goes out
// through the bank transmission.
void InstallPhantomInMidi();

} // namespace FileH
