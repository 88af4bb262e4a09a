#include "core/app/MidiSettingsInMidi.h"

#include "core/app/Declaration_Module.h"
#include "core/midi/Receivers.h"

namespace Declaration_Module {

void InstallMidiSettingsInMidi()
{
    Receivers::Installed& hooks = Receivers::Hooks();
    hooks.ReadMIDISettings = [] { ReadWriteMIDI(ReadWrite::Read); };
    hooks.WriteMIDISettings = [] { ReadWriteMIDI(ReadWrite::Write); };
}

} // namespace Declaration_Module
