#pragma once
// The synthesizer input port: every packet goes to the input filter.

#include "platform/MidiPort.h"

class MIDIInPortInClass : public MidiPort {
public:
    void Event_Read(const std::shared_ptr<MidiEndpoint>& source, const MidiPacketList& packets) override;
};
