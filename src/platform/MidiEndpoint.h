#pragma once
// A source or destination of the MIDI service, as listed at one moment.

#include "platform/MidiBackend.h"
#include "platform/MidiObject.h"

#include <QList>
#include <memory>

class MidiEndpoint : public MidiObject {
public:
    // connectionIds: the unique IDs under which the client registered the
    // external devices recorded as connected to this endpoint.
    MidiEndpoint(MidiEndpointInfo info, QList<qint32> connectionIds);

    std::optional<QString> StringProperty(MidiProperty key) const override;
    std::optional<QByteArray> BinaryProperty(MidiProperty key) const override;

    const MidiEndpointInfo& info() const { return info_; }

private:
    MidiEndpointInfo info_;
    QList<qint32> connectionIds_;
};

// A named object found by its unique ID: an external device.
class MidiDevice : public MidiObject {
public:
    explicit MidiDevice(QString name) : name_(std::move(name)) {}
    std::optional<QString> StringProperty(MidiProperty key) const override;
    std::optional<QByteArray> BinaryProperty(MidiProperty) const override { return std::nullopt; }

private:
    QString name_;
};
