#pragma once
// Opening and closing MIDI read and write the MIDI settings file, which the
// application's files own (their floor of the core comes after MIDI):
// installed into it at start-up.

namespace Declaration_Module {

void InstallMidiSettingsInMidi();

} // namespace Declaration_Module
