#pragma once
// One MIDI packet and a list of packets, as the MIDI service hands them over.

#include <QByteArray>
#include <QList>

class MidiPacket {
public:
    MidiPacket() = default;
    explicit MidiPacket(QByteArray bytes) : DataMemory(std::move(bytes)) {}
    // The packet's bytes, byte i at position i.
    QByteArray DataMemory;
    // 0: due at once.
    quint64 TimeStamp = 0;
};

class MidiPacketList {
public:
    // Fills the list from the packets; true when it now holds them all.
    bool FillList(const QList<MidiPacket>& packets);
    int Count() const { return int(packets_.size()); }
    const MidiPacket& Item(int i) const { return packets_.at(i); }
    const QList<MidiPacket>& packets() const { return packets_; }

private:
    QList<MidiPacket> packets_;
};
