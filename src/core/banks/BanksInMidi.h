#pragma once
// What MIDI hands to the banks (their floor of the core comes after it):
// installed into it at start-up.

namespace Bank_Module {

// A received program dump goes into bank memory and, while a bank is
// received, to the bank reception; the program writes redraw the bank lists;
// a bank send opens the bank transmission.
void InstallInMidi();

} // namespace Bank_Module
