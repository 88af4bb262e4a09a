#pragma once
// The packets an NRPN goes out as, for comparing with what the program sent,
// and the reading of such packets as the program's input filter reads them.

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

// Reads controller messages as the program's input filter does: controllers
// 99, 98 and 6 stay in force until the next of their number, on whatever
// channel, and each 38 sets a parameter, handed to the callback as (number,
// value). A message may hold several controllers, three bytes each.
struct NrpnReader {
    int msb = 0, lsb = 0, high = 0;

    template <typename Set>
    void read(const QByteArray& message, Set&& set)
    {
        if (message.size() < 3 || (quint8(message.at(0)) & 0xF0) != 0xB0)
            return;
        for (qsizetype k = 0; k + 2 < message.size(); k += 3) {
            const int controller = quint8(message.at(k + 1));
            const int value = quint8(message.at(k + 2));
            if (controller == 99)
                msb = value;
            else if (controller == 98)
                lsb = value;
            else if (controller == 6)
                high = value;
            else if (controller == 38)
                set(msb * 128 + lsb, high * 128 + value);
        }
    }
};

// The packets of several NRPNs, in the order given as (number, value) pairs.
inline QList<QByteArray> nrpns(std::initializer_list<std::pair<long long, long long>> list)
{
    QList<QByteArray> packets;
    for (const auto& [number, value] : list)
        packets << nrpnPackets(number, value);
    return packets;
}

} // namespace fixture
