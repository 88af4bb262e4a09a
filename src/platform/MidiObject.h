#pragma once
// Property access common to every MIDI object of the service.

#include <QByteArray>
#include <QString>
#include <optional>

enum class MidiProperty { Name, Model, ConnectionUniqueID };

class MidiObject {
public:
    virtual ~MidiObject() = default;
    // The text of a string property, or none when the object lacks it.
    virtual std::optional<QString> StringProperty(MidiProperty key) const = 0;
    // The bytes of a binary property, or none when the object lacks it.
    virtual std::optional<QByteArray> BinaryProperty(MidiProperty key) const = 0;
};

// Keys under the names the MIDI code uses.
inline constexpr MidiProperty kMIDIPropertyName = MidiProperty::Name;
inline constexpr MidiProperty kMIDIPropertyModel = MidiProperty::Model;
inline constexpr MidiProperty kMIDIPropertyConnectionUniqueID = MidiProperty::ConnectionUniqueID;
