#include "core/midi/ZOR_Zip.h"

namespace ZOR_Zip {

namespace {
constexpr int FULL_GROUPS = 36;
constexpr int LAST_GROUP_BYTES = UNPACKED_SIZE - 7 * FULL_GROUPS; // 4
} // namespace

QByteArray PackData(const QByteArray& data)
{
    QByteArray out(PACKED_SIZE, '\0');
    auto in = [&](int i) -> unsigned { return i < data.size() ? static_cast<unsigned char>(data[i]) : 0u; };
    int pos = 0;
    for (int k = 0; k <= FULL_GROUPS; ++k) {
        const int count = k < FULL_GROUPS ? 7 : LAST_GROUP_BYTES;
        unsigned header = 0;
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
    if (packed.size() != PACKED_SIZE)
        return QByteArray();
    QByteArray out(UNPACKED_SIZE, '\0');
    const auto* p = reinterpret_cast<const unsigned char*>(packed.constData());
    for (int k = 0; k <= FULL_GROUPS; ++k) {
        const int count = k < FULL_GROUPS ? 7 : LAST_GROUP_BYTES;
        for (int b = 0; b < count; ++b)
            out[7 * k + b] = char(p[8 * k + 1 + b]);
        // The header is tested from its top bit down, one subtraction per bit,
        // so a damaged header above 127 still marks every byte whose turn
        // finds it large enough. Below 128 this is exactly a bit test. A data
        // byte that already has bit 7 set may gain another 128, wrapping
        // within the byte.
        unsigned h = p[8 * k];
        for (int b = 6; b >= 0; --b) {
            const unsigned weight = 1u << b;
            if (h > weight - 1) {
                h -= weight;
                if (b < count)
                    out[7 * k + b] = char((static_cast<unsigned char>(out[7 * k + b]) + 128) & 0xFF);
            }
        }
    }
    return out;
}

} // namespace ZOR_Zip
