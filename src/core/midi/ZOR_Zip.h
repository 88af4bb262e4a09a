#pragma once
// The instrument's 7-in-8 packing of program data: every seven data bytes travel
// as a header byte holding their top bits followed by the seven bytes with bit 7
// cleared. A 256-byte block packs to 293 bytes.

#include <QByteArray>

namespace ZOR_Zip {

constexpr int PACKED_SIZE = 293;
constexpr int UNPACKED_SIZE = 256;

// Packs a 256-byte block into 293 bytes (missing input bytes count as zero).
QByteArray PackData(const QByteArray& data);
// Unpacks 293 bytes into 256; any other length gives the empty result.
QByteArray UnPackData(const QByteArray& packed);

} // namespace ZOR_Zip
