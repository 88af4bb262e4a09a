/*
 * Plugs Main_Dump into the MIDI receivers' hooks as the GlobalDump handler.
 */
#include "core/globals/GlobalsInMidi.h"

#include "core/globals/PGlobals_Module.h"
#include "core/midi/Receivers.h"

namespace PGlobals_Module {

void InstallInMidi()
{
    Receivers::Hooks().GlobalDump = &Main_Dump;
}

} // namespace PGlobals_Module
