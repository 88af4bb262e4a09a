/*
 * Holds the MIDI client, its ports and the chosen endpoints as globals, and sends through them.
 * Both senders wrap their bytes in a one-packet list and pass it to the client with outport and
 * currentDest; without a client nothing is sent.
 */
#include "midi/MIDI_OSX_Module.h"

#include "midi/MIDIInPortInClass.h"
#include "midi/MIDIInPortKbdClass.h"
#include "platform/Dialogs.h"

namespace MIDI_OSX_Module {

// The ports are defined before the client so that the client, which knows
// its ports, is destroyed first at exit.
std::unique_ptr<MidiPort> outport;
// Destroying this pointer and the next needs the complete classes, which the header just declares,
// hence the two includes above.
std::unique_ptr<MIDIInPortInClass> MIDIOSXPortIN;
std::unique_ptr<MIDIInPortKbdClass> MIDIOSXPortKbd;
std::unique_ptr<MidiClient> client;
QList<std::shared_ptr<MidiEndpoint>> realSources;
QList<std::shared_ptr<MidiEndpoint>> realDestinations;
std::shared_ptr<MidiEndpoint> currentSource;
std::shared_ptr<MidiEndpoint> currentSourceKBD;
std::shared_ptr<MidiEndpoint> currentDest;

void MIDIActionOutSYX(const QByteArray& bytes)
{
    MidiPacketList list;
    if (!list.FillList({MidiPacket(bytes)}))
        Dialogs::MsgBox(QStringLiteral("bad"));
    if (client)
        client->Send(outport.get(), currentDest, list);
}

// Arguments 0xB0, 7 and 100 become the bytes B0 07 64.
void MIDIActionOutCC(long long status, long long data1, long long data2)
{
    QByteArray bytes(3, '\0');
    bytes[0] = char(status & 0xFF);
    bytes[1] = char(data1 & 0xFF);
    bytes[2] = char(data2 & 0xFF);
    MidiPacketList list;
    list.FillList({MidiPacket(bytes)});
    if (client)
        client->Send(outport.get(), currentDest, list);
}

} // namespace MIDI_OSX_Module
