#pragma once
// A port of the MIDI client. An input port raises its read event with every
// packet list that reaches it from the connected source.

#include "platform/MidiEndpoint.h"
#include "platform/MidiPacket.h"

#include <QObject>
#include <memory>

class MidiClient;

class MidiPort {
public:
    virtual ~MidiPort();

    // Packets from the source start reaching this input port (it takes one source).
    bool ConnectSource(const std::shared_ptr<MidiEndpoint>& source);
    // Packets from the source stop reaching this port.
    void DisconnectSource(const std::shared_ptr<MidiEndpoint>& source);
    // The output port: its connection to the destination is made anew, also
    // when it was made before (see MidiBackend::connectDestination).
    bool ConnectDestination(const std::shared_ptr<MidiEndpoint>& destination);

    // Read event of an input port; runs on the main thread.
    virtual void Event_Read(const std::shared_ptr<MidiEndpoint>& source, const MidiPacketList& packets);

    // Set when the client registers the port.
    MidiClient* client() const { return client_; }
    int number() const { return number_; }
    std::shared_ptr<MidiEndpoint> connectedSource() const { return source_; }

private:
    friend class MidiClient;
    MidiClient* client_ = nullptr;
    int number_ = -1; // the back end's input port number; -1 for the output port
    std::shared_ptr<MidiEndpoint> source_;
    QMetaObject::Connection readConnection_;
};
