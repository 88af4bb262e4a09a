#pragma once
// The tie to the operating system's MIDI service: one client with an output
// port and two input ports (synthesizer and master keyboard), the endpoint
// listings, the user's choices and the two senders every message goes through.

#include "platform/MidiClient.h"
#include "platform/MidiEndpoint.h"
#include "platform/MidiPort.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

class MIDIInPortInClass;
class MIDIInPortKbdClass;

namespace MIDI_OSX_Module {

extern std::unique_ptr<MidiClient> client;
extern std::unique_ptr<MidiPort> outport;
extern std::unique_ptr<MIDIInPortInClass> MIDIOSXPortIN;
extern std::unique_ptr<MIDIInPortKbdClass> MIDIOSXPortKbd;
// Endpoints of the last listing: element k is source (destination) k.
extern QList<std::shared_ptr<MidiEndpoint>> realSources;
extern QList<std::shared_ptr<MidiEndpoint>> realDestinations;
extern std::shared_ptr<MidiEndpoint> currentSource;
extern std::shared_ptr<MidiEndpoint> currentSourceKBD;
// Where every send goes; none reaches no device.
extern std::shared_ptr<MidiEndpoint> currentDest;

void Initialize_MIDI_OSX();
void GetDeviceNamesOSX();
void SetupDestinations();
void SetupSources();
void GetOSXDestination(long long index);
void GetOSXSource(long long index);
QString GetEndpointNames(const std::shared_ptr<MidiEndpoint>& endpoint);
void MIDI_IN_OSX_ACTIVATE();
void MIDI_KBD_OSX_ACTIVATE();
void MIDI_OUT_OSX_ACTIVATE();
void MIDI_IN_OSX_DEACTIVATE();
void MIDI_KBD_OSX_DEACTIVATE();
void MIDI_OUT_OSX_DEACTIVATE();
void KillMIDI_OSX();

// Sends the bytes, unchanged, as one packet to the current destination.
void MIDIActionOutSYX(const QByteArray& bytes);
// Sends one three-byte packet (the low 8 bits of each argument).
void MIDIActionOutCC(long long status, long long data1, long long data2);

} // namespace MIDI_OSX_Module
