#include "platform/Brightness.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Platform {

QImage Brightness(const QImage& picture, double amount)
{
    if (picture.isNull())
        return QImage();
    const QImage::Format original = picture.format();
    const bool keepFormat = original == QImage::Format_RGB32 || original == QImage::Format_ARGB32
        || original == QImage::Format_ARGB32_Premultiplied;
    // Work on straight (not premultiplied) colours, so that a half-transparent
    // pixel changes by the same amount as an opaque one.
    QImage result = picture.convertToFormat(original == QImage::Format_RGB32 ? QImage::Format_RGB32
                                                                             : QImage::Format_ARGB32);
    const long step = std::lround(amount);
    std::array<uchar, 256> table;
    for (int c = 0; c < 256; ++c)
        table[c] = uchar(std::clamp<long>(c + step, 0, 255));
    for (int y = 0; y < result.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(table[qRed(p)], table[qGreen(p)], table[qBlue(p)], qAlpha(p));
        }
    }
    if (keepFormat && result.format() != original)
        result.convertTo(original);
    return result;
}

} // namespace Platform
