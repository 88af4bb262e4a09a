#pragma once
// Opening and closing MIDI read and write the MIDI settings file, which the
// application's files own (their floor of the core comes after MIDI): their
// members, set in Startup::ConnectSubsystems. Until then neither reads nor
// writes anything.

#include <functional>

namespace MidiSettingsFile {

struct Installed {
    std::function<void()> ReadMIDISettings;
    std::function<void()> WriteMIDISettings;

    // Every member, for the roots' check that none is left unset.
    template <class F>
    void Members(F&& f) const
    {
        f("ReadMIDISettings", ReadMIDISettings);
        f("WriteMIDISettings", WriteMIDISettings);
    }
};

Installed& Hooks();

} // namespace MidiSettingsFile
