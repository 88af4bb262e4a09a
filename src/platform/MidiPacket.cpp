/*
 * Keeps a copy of the given packets, replacing earlier ones.
 */
#include "platform/MidiPacket.h"

bool MidiPacketList::FillList(const QList<MidiPacket>& packets)
{
    packets_ = packets;
    return true;
}
