/*
 * Joins the ports to the installed back end: it opens the client, numbers the input ports, turns
 * received bytes into Event_Read calls and wraps listed endpoints for the callers. Listing and
 * sending need a non-zero handle, so Init or InitAsync must have succeeded first. Building an
 * endpoint registers its external devices under IDs, which FindObjectByUniqueID later resolves to
 * names.
 */
#include "platform/MidiClient.h"

#include "platform/MidiBackend.h"

MidiClient::~MidiClient()
{
    for (MidiPort* port : inputPorts_)
        if (port && port->client_ == this) {
            QObject::disconnect(port->readConnection_);
            // Without a client, the port's connect and disconnect calls do nothing.
            port->client_ = nullptr;
        }
}

namespace {
quint64 nextHandle()
{
    // Counting starts at 1, which leaves 0 free to mean that no client is open.
    static quint64 next = 1;
    return next++;
}
} // namespace

void MidiClient::Init(const QString& name)
{
    opening_ = false;
    handle_ = MidiBackend::instance().openClient(name) ? nextHandle() : 0;
}

void MidiClient::InitAsync(const QString& name, std::function<void()> opened)
{
    handle_ = 0;
    // Set before the call below: a service that answers at once runs the callback inside it, and
    // setting the flag afterwards would leave it true for good.
    opening_ = true;
    const std::weak_ptr<char> alive = alive_;
    MidiBackend::instance().openClientAsync(name, [this, alive, opened = std::move(opened)](bool open) {
        if (alive.expired())
            return;
        opening_ = false;
        handle_ = open ? nextHandle() : 0;
        if (opened)
            opened();
    });
}

void MidiClient::CreateOutputPort(const QString& name, MidiPort* port)
{
    MidiBackend::instance().createOutputPort(name);
    if (port) {
        port->client_ = this;
        // A negative number marks the output port: ConnectDestination requires it and
        // ConnectSource refuses it.
        port->number_ = -1;
    }
}

void MidiClient::CreateInputPort(const QString& name, MidiPort* port)
{
    if (!port)
        return;
    const int number = nextInputPort_++;
    MidiBackend::instance().createInputPort(number, name);
    port->client_ = this;
    port->number_ = number;
    inputPorts_.append(port);
    // The signal carries the packets of every input port, so each port's handler passes over
    // numbers other than its own.
    port->readConnection_ = QObject::connect(
        &MidiBackend::instance(), &MidiBackend::received, &MidiBackend::instance(),
        [port, number](int from, const QByteArray& bytes) {
            if (from != number)
                return;
            MidiPacketList list;
            list.FillList({MidiPacket(bytes)});
            port->Event_Read(port->source_, list);
        });
}

qint32 MidiClient::deviceId(const QString& deviceName)
{
    auto it = deviceIds_.constFind(deviceName);
    if (it != deviceIds_.constEnd())
        return *it;
    // IDs follow the order of first sight: the first name gets 0x100, the second 0x101. Entries
    // are never removed, so the size gives no ID twice and a known name keeps its own.
    const qint32 id = 0x100 + qint32(deviceIds_.size());
    deviceIds_.insert(deviceName, id);
    deviceNames_.insert(id, deviceName);
    return id;
}

std::shared_ptr<MidiEndpoint> MidiClient::endpoint(const MidiEndpointInfo& info)
{
    QList<qint32> ids;
    for (const QString& d : info.devices)
        ids.append(deviceId(d));
    return std::make_shared<MidiEndpoint>(info, ids);
}

int MidiClient::NumberOfSources()
{
    // A client the service refused sees no endpoints.
    sources_ = handle_ ? MidiBackend::instance().endpoints(MidiBackend::Sources) : QList<MidiEndpointInfo>();
    return int(sources_->size());
}

int MidiClient::NumberOfDestinations()
{
    destinations_ = handle_ ? MidiBackend::instance().endpoints(MidiBackend::Destinations)
                            : QList<MidiEndpointInfo>();
    return int(destinations_->size());
}

std::shared_ptr<MidiEndpoint> MidiClient::GetSource(int index)
{
    if (!sources_)
        NumberOfSources();
    if (index < 0 || index >= sources_->size())
        return nullptr;
    return endpoint(sources_->at(index));
}

std::shared_ptr<MidiEndpoint> MidiClient::GetDestination(int index)
{
    if (!destinations_)
        NumberOfDestinations();
    if (index < 0 || index >= destinations_->size())
        return nullptr;
    return endpoint(destinations_->at(index));
}

std::shared_ptr<MidiObject> MidiClient::FindObjectByUniqueID(qint32 id) const
{
    auto it = deviceNames_.constFind(id);
    if (it == deviceNames_.constEnd())
        return nullptr;
    return std::make_shared<MidiDevice>(*it);
}

bool MidiClient::Send(MidiPort*, const std::shared_ptr<MidiEndpoint>& destination, const MidiPacketList& list)
{
    if (!handle_ || !destination)
        return false;
    bool all = true;
    // send() stands left of &&, so the packets after a failed one are still sent. An empty list
    // yields true.
    for (const MidiPacket& p : list.packets())
        all = MidiBackend::instance().send(destination->info(), p.DataMemory) && all;
    return all;
}

void MidiClient::Close()
{
    MidiBackend::instance().closeClient();
    handle_ = 0;
    opening_ = false;
}
