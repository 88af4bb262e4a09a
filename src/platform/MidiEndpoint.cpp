/*
 * Answers property lookups from the listing entry and device IDs an endpoint was built with,
 * without asking the service again.
 */
#include "platform/MidiEndpoint.h"

#include <QtEndian>

MidiEndpoint::MidiEndpoint(MidiEndpointInfo info, QList<qint32> connectionIds)
    : info_(std::move(info)), connectionIds_(std::move(connectionIds))
{
}

std::optional<QString> MidiEndpoint::StringProperty(MidiProperty key) const
{
    switch (key) {
    case MidiProperty::Name:
        return info_.name;
    case MidiProperty::Model:
        if (info_.model.isEmpty())
            return std::nullopt;
        return info_.model;
    default:
        return std::nullopt;
    }
}

std::optional<QByteArray> MidiEndpoint::BinaryProperty(MidiProperty key) const
{
    if (key != MidiProperty::ConnectionUniqueID || connectionIds_.isEmpty())
        return std::nullopt;
    // Four bytes for each ID, least significant first, whatever the host's byte order: 0x100 and
    // 0x101 become 00 01 00 00 01 01 00 00.
    QByteArray bytes(connectionIds_.size() * 4, '\0');
    for (int i = 0; i < connectionIds_.size(); ++i)
        qToLittleEndian<qint32>(connectionIds_[i], bytes.data() + 4 * i);
    return bytes;
}

std::optional<QString> MidiDevice::StringProperty(MidiProperty key) const
{
    if (key == MidiProperty::Name)
        return name_;
    return std::nullopt;
}
