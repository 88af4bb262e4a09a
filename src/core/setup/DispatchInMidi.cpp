#include "core/setup/DispatchInMidi.h"

#include "core/midi/Receivers.h"
#include "core/setup/ParameterDispatch.h"

#include <QTimer>

namespace MidiSetup {

void InstallDispatchInMidi()
{
    Receivers::Installed& hooks = Receivers::Hooks();
    // The one dispatch of the moment: the test programs make it anew between tests.
    hooks.ArmDispatch = [] { ParameterDispatch::instance().PArMIDITimer->start(); };
    hooks.Arriving = [](MIDI_Module::Pending kind) { ParameterDispatch::instance().Arriving(kind); };
    hooks.PairQueued = [] { ParameterDispatch::instance().PairQueued(); };
}

} // namespace MidiSetup
