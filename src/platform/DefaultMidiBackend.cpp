/*
 * Picks the MIDI back end from an environment variable and hands its ownership to MidiBackend.
 */
#include "platform/DefaultMidiBackend.h"

#include "platform/JackMidiBackend.h"
#include "platform/RtMidiBackend.h"

#include <QByteArray>

bool jackChosenByEnvironment()
{
    // An unset variable reads as empty and so selects RtMidi; surrounding spaces do not matter.
    return qgetenv("ZUVOV_VARNEL_MIDI_API").trimmed().toLower() == "jack";
}

void installDefaultMidiBackend()
{
    if (jackChosenByEnvironment())
        MidiBackend::setInstance(std::make_unique<JackMidiBackend>());
    else
        MidiBackend::setInstance(std::make_unique<RtMidiBackend>());
}
