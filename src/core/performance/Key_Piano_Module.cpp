/*
 * Silences each channel with its own controller message, status bytes 0xB0 to 0xBF.
 */
#include "core/performance/Key_Piano_Module.h"

#include "core/midi/MIDI_Module.h"

namespace Key_Piano_Module {

void Set_Silence()
{
    for (long long channel = 0; channel < 16; ++channel)
        MIDI_Module::Send_CC(0xB0 + channel, 123, 0);
}

} // namespace Key_Piano_Module
