#include "platform/DefaultMidiBackend.h"

#include "platform/JackMidiBackend.h"
#include "platform/RtMidiBackend.h"

void installDefaultMidiBackend()
{
    if (RtMidiBackend::apiFromEnvironment() == RtMidiBackend::Api::Jack)
        MidiBackend::setInstance(std::make_unique<JackMidiBackend>());
    else
        MidiBackend::setInstance(std::make_unique<RtMidiBackend>(RtMidiBackend::Api::Alsa));
}
