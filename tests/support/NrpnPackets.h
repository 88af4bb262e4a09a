#pragma once
// The packets an NRPN goes out as, for comparing with what the program sent.

#include <QByteArray>
#include <QList>
#include <initializer_list>
#include <utility>

namespace fixture {

// The four controller messages of an NRPN on channel 1.
inline QList<QByteArray> nrpnPackets(long long number, long long value)
{
    auto cc = [](int controller, long long data) {
        const char bytes[3] = {char(0xB0), char(controller), char(data)};
        return QByteArray(bytes, 3);
    };
    return {cc(99, number / 128), cc(98, number % 128), cc(6, value / 128), cc(38, value % 128)};
}

// The packets of several NRPNs, in the order given as (number, value) pairs.
inline QList<QByteArray> nrpns(std::initializer_list<std::pair<long long, long long>> list)
{
    QList<QByteArray> packets;
    for (const auto& [number, value] : list)
        packets << nrpnPackets(number, value);
    return packets;
}

} // namespace fixture
