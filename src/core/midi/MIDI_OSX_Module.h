#pragma once
// The program's MIDI client: one output port and two input ports (the
// synthesizer input, whose packets go to the input filter, and the master
// keyboard, whose messages are passed on to the instrument); the listing of the
// sources and destinations present with their entry texts; the user's three
// choices kept by index and by entry text and reconnected at start-up by
// matching the saved texts; sending; and closing at quit.
//
// The entry of an endpoint (shown in the device lists, saved in the MIDI
// settings file, matched at start-up) is its model, ":", its name, and, when
// external devices are recorded as connected to it, ":" and their names
// joined with ", ".

#include "platform/MidiClient.h"
#include "platform/MidiEndpoint.h"
#include "platform/MidiPort.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class MIDIInPortInClass;
class MIDIInPortKbdClass;

namespace MIDI_OSX_Module {

// The name other MIDI software sees.
inline const QString kClientName = QStringLiteral("Zuvov Varnel");

extern std::unique_ptr<MidiClient> client;
extern std::unique_ptr<MidiPort> outport;
extern std::unique_ptr<MIDIInPortInClass> MIDIOSXPortIN;
extern std::unique_ptr<MIDIInPortKbdClass> MIDIOSXPortKbd;
// The endpoints of the last listing: element k is source (destination) k. An
// endpoint that vanished while it was being listed stays as none, so that
// element k and entry k + 1 of the name arrays always denote the same endpoint.
extern QList<std::shared_ptr<MidiEndpoint>> realSources;
extern QList<std::shared_ptr<MidiEndpoint>> realDestinations;
extern std::shared_ptr<MidiEndpoint> currentSource;    // of the synthesizer input
extern std::shared_ptr<MidiEndpoint> currentSourceKBD; // of the master-keyboard input
extern std::shared_ptr<MidiEndpoint> currentDest;      // every send goes there

// Start-up: reads the saved choices, creates the client and the ports, lists
// the endpoints, matches the saved entries and connects what was found. The
// client is asked for without waiting: what follows it runs once the service
// has answered, at once where it answers at once. When it has not answered
// after kClientWaitToldMs, the user is told that the program goes on without
// MIDI until it does.
void Initialize_MIDI_OSX();
constexpr int kClientWaitToldMs = 3000;
// The client is asked for and the service has not answered yet.
bool ClientOpening();
// Lists the endpoints again: destinations, then sources. Changes no choice and
// no connection.
void GetDeviceNamesOSX();
void SetupDestinations();
void SetupSources();
void GetOSXDestination(long long index);
void GetOSXSource(long long index);
// The names of the external devices recorded as connected to the endpoint,
// joined with ", "; empty when there are none.
QString GetEndpointNames(const std::shared_ptr<MidiEndpoint>& endpoint);

// Make the endpoint that MIDI_IN_NUMBER, MIDI_KBD_NUMBER or MIDI_OUT_NUMBER
// names the current one of its port, connected anew, and record its entry
// text; -1 chooses none and clears the text.
void MIDI_IN_OSX_ACTIVATE();
void MIDI_KBD_OSX_ACTIVATE();
void MIDI_OUT_OSX_ACTIVATE();
// Disconnect the port from its current source (the output has nothing to disconnect).
void MIDI_IN_OSX_DEACTIVATE();
void MIDI_KBD_OSX_DEACTIVATE();
void MIDI_OUT_OSX_DEACTIVATE();

// Every packet goes to the current destination through one output queue
// (MidiOutputQueue): at once while nothing waits, else in its turn once the
// gaps before it have passed. The caller never waits.

// Sends the bytes unchanged as one packet to the current destination.
void MIDIActionOutSYX(const QByteArray& bytes);
// Sends one three-byte packet: the low 8 bits of each argument.
void MIDIActionOutCC(long long status, long long data1, long long data2);
// Packets handed over after this go out no sooner than the given time after
// those before it (the instrument digesting a system-exclusive message).
void OutputGap(int milliseconds);
// Nothing waits to go out, no gap is running, and the MIDI service has
// decided on everything handed to it (see MidiBackend::sending).
bool OutputIdle();
// Runs the task once everything handed over so far has gone out and its gaps
// have passed, and the MIDI service knows whether it reached the instrument
// (at once when the output is idle). Paced transfers start their
// own pause from there, so that the wire keeps its timing.
void WhenOutputIdle(std::function<void()> task);
// How many packets have reached no instrument so far: MIDI had not started,
// no destination was chosen, the MIDI service no longer has the chosen one
// (the instrument was unplugged, its port removed), or the service found
// afterwards that a packet it took reached no one. A transfer reads it
// before a message and again once the message has gone out: a change means
// the message did not reach the instrument.
unsigned long long OutputLost();
// Of those, the packets first taken as having reached the instrument: the
// MIDI service learnt later that the instrument had gone as they went out.
// They are the latest packets that went out before it was found gone. A
// transfer that stops takes them off what it counted.
unsigned long long OutputRecalled();
// The output's queue and its count of lost packets as a new process has
// them; the test programs call it between tests, the program never does.
void ResetOutputForTest();

// The device watch: while the client is open, the task installed here runs
// every kDeviceWatchMs on the event loop (the setup's rules install theirs, which
// connects remembered ports again when they come back). One task; an empty
// one ends the watch.
void SetDeviceWatch(std::function<void()> task);
// Whether a task is set (the start-up check of the hooks).
bool DeviceWatchSet();
constexpr int kDeviceWatchMs = 1000;

// Quit: writes the MIDI settings file, lets the packets already queued go out
// (keeping their gaps, waiting if need be), closes the client once the
// service has put out what it took (it waits a few seconds at most; what
// it could not put out by then is told), disconnects the ports.
void KillMIDI_OSX();

} // namespace MIDI_OSX_Module
