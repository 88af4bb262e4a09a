#pragma once
// The program's client of the MIDI service, over the installed MidiBackend.

#include "platform/MidiEndpoint.h"
#include "platform/MidiPacket.h"
#include "platform/MidiPort.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class MidiClient {
public:
    ~MidiClient();

    // Creates the client with the service; Handle() is 0 when it was refused.
    void Init(const QString& name);
    quint64 Handle() const { return handle_; }

    void CreateOutputPort(const QString& name, MidiPort* port);
    void CreateInputPort(const QString& name, MidiPort* port);

    // Endpoints present now, in the service's order.
    int NumberOfSources();
    int NumberOfDestinations();
    std::shared_ptr<MidiEndpoint> GetSource(int index);
    std::shared_ptr<MidiEndpoint> GetDestination(int index);
    // The object registered under the ID (an external device), or none.
    std::shared_ptr<MidiObject> FindObjectByUniqueID(qint32 id) const;

    // Sends every packet of the list through the port to the destination.
    // A destination of none reaches no device.
    void Send(MidiPort* port, const std::shared_ptr<MidiEndpoint>& destination, const MidiPacketList& list);

    void Close();

private:
    std::shared_ptr<MidiEndpoint> endpoint(const MidiEndpointInfo& info);
    qint32 deviceId(const QString& deviceName);

    quint64 handle_ = 0;
    int nextInputPort_ = 0;
    QList<MidiPort*> inputPorts_;
    QHash<QString, qint32> deviceIds_;
    QHash<qint32, QString> deviceNames_;
};
