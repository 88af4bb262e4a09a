/*
 * Plays a MIDI service in memory: sends are matched by endpoint id, recorded and passed to a
 * listener within the call, while injected packets take a queued call before they reach the input
 * ports. The output's state is a pair, the id it was connected to and whether that connection
 * still stands, which connecting, sending, listing and removing endpoints all act on. Connecting
 * and sending need an open client.
 */
#include "platform/LoopbackMidiBackend.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <utility>

bool LoopbackMidiBackend::openClient(const QString& clientName)
{
    clientName_ = clientName;
    open_ = !refuseClient_;
    return open_;
}

void LoopbackMidiBackend::openClientAsync(const QString& clientName, std::function<void(bool)> opened)
{
    if (!answerLater_) {
        MidiBackend::openClientAsync(clientName, std::move(opened));
        return;
    }
    // Closing comes first because it clears unanswered_: an earlier request still waiting is
    // dropped without its callback being run. An empty callback is replaced by one that does
    // nothing, so that the request still counts as unanswered and answerClient still opens the
    // client.
    closeClient();
    clientName_ = clientName;
    unanswered_ = opened ? std::move(opened) : [](bool) {};
}

void LoopbackMidiBackend::answerClient()
{
    if (!unanswered_)
        return;
    // Taken out before it runs, so the callback may ask for a client again without its new request
    // being lost. The client is opened before the callback is entered, so clientOpen already
    // agrees with the answer it receives.
    const std::function<void(bool)> opened = std::exchange(unanswered_, nullptr);
    opened(openClient(clientName_));
}

// Port names, endpoints, listeners and the record of sent packets outlive the client; connections
// do not.
void LoopbackMidiBackend::closeClient()
{
    unanswered_ = nullptr;
    open_ = false;
    connections_.clear();
    outputTarget_.clear();
    outputLive_ = false;
}

bool LoopbackMidiBackend::createOutputPort(const QString& portName)
{
    outputPort_ = portName;
    return open_;
}

bool LoopbackMidiBackend::createInputPort(int port, const QString& portName)
{
    inputPorts_.insert(port, portName);
    return open_;
}

QList<MidiEndpointInfo> LoopbackMidiBackend::endpoints(Direction direction)
{
    // A listing without the output's destination shows its connection gone:
    // the next send connects anew.
    if (direction == Destinations && !outputTarget_.isEmpty()
        && std::none_of(destinations_.cbegin(), destinations_.cend(),
                        [&](const MidiEndpointInfo& d) { return d.id == outputTarget_; }))
        outputTarget_.clear();
    return direction == Sources ? sources_ : destinations_;
}

bool LoopbackMidiBackend::connectSource(int port, const MidiEndpointInfo& source)
{
    if (!open_ || !inputPorts_.contains(port))
        return false;
    for (const auto& s : sources_) {
        if (s.id == source.id) {
            // Replaces the port's earlier source, so a port has one source at a time, while one
            // source may feed several ports. An unknown source leaves the earlier connection
            // standing.
            connections_.insert(port, s.id);
            return true;
        }
    }
    return false;
}

void LoopbackMidiBackend::disconnectSource(int port)
{
    connections_.remove(port);
}

bool LoopbackMidiBackend::connectDestination(const MidiEndpointInfo& destination)
{
    if (!open_)
        return false;
    for (const auto& d : destinations_) {
        if (d.id == destination.id) {
            outputTarget_ = d.id;
            outputLive_ = true;
            return true;
        }
    }
    return false;
}

bool LoopbackMidiBackend::send(const MidiEndpointInfo& destination, const QByteArray& bytes)
{
    if (!open_)
        return false;
    for (const auto& d : destinations_) {
        if (d.id == destination.id) {
            // Only a change of target connects here. If A is removed and added again, the target
            // is still A and the send fails; had a listing come while A was gone, the target would
            // be empty and the send would connect.
            if (outputTarget_ != d.id) {
                outputTarget_ = d.id;
                outputLive_ = true;
            }
            // Its connection went with it (it was unplugged and is back under
            // its name): the bytes leave through an unconnected port and reach
            // no one, which the sender learns.
            if (!outputLive_)
                return false;
            // Recorded before the listener runs, so a listener that looks at sent() finds this
            // packet there.
            sent_.append({d.id, bytes});
            if (auto it = listeners_.find(d.id); it != listeners_.end() && *it)
                (*it)(bytes);
            return true;
        }
    }
    return false;
}

void LoopbackMidiBackend::addSource(const QString& name, const QString& model, const QStringList& devices)
{
    // The name doubles as the id, which is why removeEndpoint can look endpoints up by name.
    sources_.append({name, name, model, devices});
}

void LoopbackMidiBackend::addDestination(const QString& name, const QString& model, const QStringList& devices)
{
    destinations_.append({name, name, model, devices});
}

void LoopbackMidiBackend::removeEndpoint(Direction direction, const QString& name)
{
    auto& list = direction == Sources ? sources_ : destinations_;
    list.removeIf([&](const MidiEndpointInfo& e) { return e.id == name; });
    // An endpoint that goes away takes its connections with it, as on a real
    // service: one of the same name that appears later is not connected.
    if (direction == Sources)
        connections_.removeIf([&](const auto& c) { return c.value() == name; });
    else if (outputTarget_ == name)
        outputLive_ = false;
}

void LoopbackMidiBackend::setListener(const QString& destination, Listener listener)
{
    listeners_.insert(destination, std::move(listener));
}

void LoopbackMidiBackend::inject(const QString& source, const QByteArray& packet)
{
    ++pending_;
    QMetaObject::invokeMethod(
        this,
        [this, source, packet] {
            // Counted down even when the client has closed meanwhile, or deliverPending would not
            // end. Connections are looked up now, at delivery, not when the packet was injected.
            --pending_;
            if (!open_)
                return;
            // Ports in ascending order, so delivery does not depend on hashing.
            QList<int> ports = connections_.keys();
            std::sort(ports.begin(), ports.end());
            for (int port : ports)
                if (connections_.value(port) == source)
                    emit received(port, packet);
        },
        Qt::QueuedConnection);
}

void LoopbackMidiBackend::deliverPending()
{
    // Packets injected by a receiver during the loop raise the count again and are waited for too.
    while (pending_ > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QByteArray LoopbackMidiBackend::sentBytes() const
{
    QByteArray all;
    for (const auto& p : sent_)
        all += p.bytes;
    return all;
}
