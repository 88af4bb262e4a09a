/*
 * Converts a 256-byte block to and from a form whose bytes all stay below 128, as system-exclusive
 * data must. Each group of seven bytes becomes a header holding their top bits, followed by their
 * low seven bits. The 36 full groups and the last one of four bytes fill 36 * 8 + 5 = 293 packed
 * bytes.
 */
#include "midi/ZOR_Zip.h"

namespace ZOR_Zip {

namespace {
constexpr int FULL_GROUPS = 36;
constexpr int LAST_GROUP_BYTES = UNPACKED_SIZE - 7 * FULL_GROUPS; // 4
} // namespace

QByteArray PackData(const QByteArray& data)
{
    QByteArray out(PACKED_SIZE, '\0');
    // Input shorter than the block reads as zeros, and bytes beyond the block are ignored.
    auto in = [&](int i) -> unsigned { return i < data.size() ? static_cast<unsigned char>(data[i]) : 0u; };
    int pos = 0;
    for (int k = 0; k <= FULL_GROUPS; ++k) {
        const int count = k < FULL_GROUPS ? 7 : LAST_GROUP_BYTES;
        unsigned header = 0;
        // A group starting 0x85, 0x01, 0xFF, then zeros, gets header 1 + 4 = 5 and low parts 0x05,
        // 0x01, 0x7F.
        for (int b = 0; b < count; ++b)
            if (in(7 * k + b) > 127)
                header |= 1u << b;
        out[pos++] = char(header);
        for (int b = 0; b < count; ++b)
            out[pos++] = char(in(7 * k + b) & 0x7F);
    }
    return out;
}

QByteArray UnPackData(const QByteArray& packed)
{
    // The fixed offsets below rely on this length; any other gives an empty array.
    if (packed.size() != PACKED_SIZE)
        return QByteArray();
    QByteArray out(UNPACKED_SIZE, '\0');
    const auto* p = reinterpret_cast<const unsigned char*>(packed.constData());
    for (int k = 0; k <= FULL_GROUPS; ++k) {
        const int count = k < FULL_GROUPS ? 7 : LAST_GROUP_BYTES;
        const unsigned header = p[8 * k];
        for (int b = 0; b < count; ++b) {
            // A damaged byte that already has bit 7 set keeps it and may gain
            // another 128, wrapping within the byte.
            unsigned value = p[8 * k + 1 + b];
            if (header & (1u << b))
                value += 128;
            out[7 * k + b] = char(value & 0xFF);
        }
    }
    return out;
}

} // namespace ZOR_Zip
