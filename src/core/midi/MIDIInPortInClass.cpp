/*
 * Hands each packet's bytes, in list order, to the filter that assembles messages across packets.
 */
#include "core/midi/MIDIInPortInClass.h"

#include "core/midi/MIDI_Module.h"

void MIDIInPortInClass::Event_Read(const std::shared_ptr<MidiEndpoint>&, const MidiPacketList& packets)
{
    for (const MidiPacket& packet : packets.packets())
        MIDI_Module::SysexFilter(packet.DataMemory);
}
