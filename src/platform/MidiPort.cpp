/*
 * Forwards connection requests to the back end under the number MidiClient gave the port; before
 * that registration they are refused.
 */
#include "platform/MidiPort.h"

#include "platform/MidiBackend.h"

MidiPort::~MidiPort()
{
    QObject::disconnect(readConnection_);
}

bool MidiPort::ConnectSource(const std::shared_ptr<MidiEndpoint>& source)
{
    if (!client_ || number_ < 0 || !source)
        return false;
    if (!MidiBackend::instance().connectSource(number_, source->info()))
        return false;
    // Recorded after the back end has accepted, so a refused connection leaves the former source
    // on record.
    source_ = source;
    return true;
}

void MidiPort::DisconnectSource(const std::shared_ptr<MidiEndpoint>& source)
{
    if (!client_ || number_ < 0 || !source || !source_)
        return;
    // Compared by id, because the client builds a new endpoint object at each lookup.
    if (source_->info().id != source->info().id)
        return;
    MidiBackend::instance().disconnectSource(number_);
    source_.reset();
}

bool MidiPort::ConnectDestination(const std::shared_ptr<MidiEndpoint>& destination)
{
    if (!client_ || number_ >= 0 || !destination)
        return false;
    return MidiBackend::instance().connectDestination(destination->info());
}

void MidiPort::Event_Read(const std::shared_ptr<MidiEndpoint>&, const MidiPacketList&)
{
}
