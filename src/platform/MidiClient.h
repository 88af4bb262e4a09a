#pragma once
// The program's client of the MIDI service, over the installed MidiBackend.

#include "platform/MidiEndpoint.h"
#include "platform/MidiPacket.h"
#include "platform/MidiPort.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class MidiClient {
public:
    ~MidiClient();

    // Creates the client with the service; Handle() is 0 when it was refused.
    void Init(const QString& name);
    // The same without holding up the caller, however long the service takes
    // to answer: `opened` runs on the main thread once it has answered, with
    // Handle() set (before this returns where the service answers at once).
    // It does not run after Close or once the client is gone.
    void InitAsync(const QString& name, std::function<void()> opened);
    // Asked for and not answered yet: Handle() is 0 meanwhile.
    bool Opening() const { return opening_; }
    quint64 Handle() const { return handle_; }

    void CreateOutputPort(const QString& name, MidiPort* port);
    void CreateInputPort(const QString& name, MidiPort* port);

    // Endpoints present now, in the service's order. Each count takes a fresh
    // listing; GetSource and GetDestination index the listing of the last count
    // (taken then when there was none), so a count and the endpoints it counts
    // always agree, and the service is asked once per listing, not per endpoint.
    int NumberOfSources();
    int NumberOfDestinations();
    // The endpoint at that index, or none beyond the listing.
    std::shared_ptr<MidiEndpoint> GetSource(int index);
    std::shared_ptr<MidiEndpoint> GetDestination(int index);
    // The object registered under the ID (an external device), or none.
    std::shared_ptr<MidiObject> FindObjectByUniqueID(qint32 id) const;

    // Sends every packet of the list through the port to the destination;
    // false when one of them reached none: a destination of none, a client
    // the service refused, or a destination the service no longer has.
    bool Send(MidiPort* port, const std::shared_ptr<MidiEndpoint>& destination, const MidiPacketList& list);

    void Close();

private:
    std::shared_ptr<MidiEndpoint> endpoint(const MidiEndpointInfo& info);
    qint32 deviceId(const QString& deviceName);

    std::optional<QList<MidiEndpointInfo>> sources_;
    std::optional<QList<MidiEndpointInfo>> destinations_;
    quint64 handle_ = 0;
    bool opening_ = false;
    // Gone with the client: an answer that comes later reaches no one.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    int nextInputPort_ = 0;
    QList<MidiPort*> inputPorts_;
    QHash<QString, qint32> deviceIds_;
    QHash<qint32, QString> deviceNames_;
};
