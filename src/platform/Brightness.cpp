#include "platform/Brightness.h"

#include <QtGlobal>
#include <cmath>

namespace Platform {

QImage Brightness(const QImage& picture, double amount)
{
    if (picture.isNull())
        return QImage();
    // Straight (not premultiplied) colours, so that a translucent pixel is
    // shifted by the same amount as an opaque one.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const int delta = int(std::lround(amount));
    const auto clamp = [delta](int c) { return qBound(0, c + delta, 255); };
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(clamp(qRed(p)), clamp(qGreen(p)), clamp(qBlue(p)), qAlpha(p));
        }
    }
    return out;
}

} // namespace Platform
