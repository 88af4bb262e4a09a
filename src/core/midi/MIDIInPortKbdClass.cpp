/*
 * Hands each packet's bytes, in list order, to the keyboard pass-through, which takes every packet
 * alone.
 */
#include "core/midi/MIDIInPortKbdClass.h"

#include "core/midi/MIDI_Module.h"

void MIDIInPortKbdClass::Event_Read(const std::shared_ptr<MidiEndpoint>&, const MidiPacketList& packets)
{
    for (const MidiPacket& packet : packets.packets())
        MIDI_Module::KbdThrough(packet.DataMemory);
}
