#pragma once
// The master-keyboard input port: its messages are passed on to the instrument.

#include "platform/MidiPort.h"

class MIDIInPortKbdClass : public MidiPort {
public:
    void Event_Read(const std::shared_ptr<MidiEndpoint>& source, const MidiPacketList& packets) override;
};
