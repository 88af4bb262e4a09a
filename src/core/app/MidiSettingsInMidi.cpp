#include "core/app/MidiSettingsInMidi.h"

#include "core/app/Declaration_Module.h"
#include "core/midi/MidiSettingsFile.h"

namespace Declaration_Module {

void InstallMidiSettingsInMidi()
{
    MidiSettingsFile::Installed& hooks = MidiSettingsFile::Hooks();
    hooks.ReadMIDISettings = [] { ReadWriteMIDI(ReadWrite::Read); };
    hooks.WriteMIDISettings = [] { ReadWriteMIDI(ReadWrite::Write); };
}

} // namespace Declaration_Module
