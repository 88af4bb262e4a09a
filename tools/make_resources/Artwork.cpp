/*
 * Supplies the pixel and painter routines that the picture builders combine: a caller makes an
 * image, opens a painter on it, draws faces, knobs, LEDs and spaced lettering, then may grain the
 * finished pixels and save them. Nothing is kept between calls, and the noise depends only on
 * seeds and coordinates, so equal input gives equal noise. Shapes take their sizes from the radius
 * or rectangle passed in, which lets one routine serve several scales. Face, Knob and RoundLed
 * restore the painter's state, while Smooth, SpacedText and MakerMark work directly on the
 * caller's painter.
 */
#include "Artwork.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace Artwork {

QImage NewImage(int width, int height, const QColor& fill)
{
    // Premultiplied storage means no colour channel exceeds its pixel's alpha, a rule AddGrain has
    // to preserve.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void Smooth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    // Values outside 0 to 1 yield one of the end colours. Alpha is blended like the other
    // channels.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor Lighter(const QColor& c, int amount)
{
    // A negative amount darkens, and channels saturate instead of wrapping: 27 with -4 gives 23,
    // 250 with 14 gives 255.
    auto ch = [amount](int v) { return std::clamp(v + amount, 0, 255); };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()), c.alpha());
}

double Random::next()
{
    // xorshift32: small, fast and the same on every platform.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // Dropping the low 8 bits leaves at most 2^24 - 1, so the quotient stays below 1. The state
    // must never be zero, since the shifts would keep it there; the constructor replaces a zero
    // seed.
    return (m_state >> 8) / double(1u << 24);
}

namespace {
double lattice(int x, int y, quint32 seed)
{
    // Unsigned arithmetic wraps by definition, so negative coordinates and large products still
    // hash repeatably.
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(1 << 24);
}
double smooth(double t)
{
    // The slope is zero at both ends, which hides the cell borders in ValueNoise. For example,
    // 0.25 becomes 0.15625 and 0.5 stays 0.5.
    return t * t * (3 - 2 * t);
}
} // namespace

double ValueNoise(double x, double y, quint32 seed)
{
    // Floor, not truncation, keeps the fraction in 0 to 1 for negative input: -0.3 lies in cell -1
    // at 0.7.
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = smooth(x - x0);
    const double fy = smooth(y - y0);
    const double a = lattice(x0, y0, seed);
    const double b = lattice(x0 + 1, y0, seed);
    const double c = lattice(x0, y0 + 1, seed);
    const double d = lattice(x0 + 1, y0 + 1, seed);
    // Blends the upper and lower corner pairs along x, then those two results along y.
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

void AddGrain(QImage& image, quint32 seed, int amplitude)
{
    Random random(seed);
    for (int y = 0; y < image.height(); ++y) {
        // The cast requires a format with 32 bits per pixel, such as the one NewImage creates.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = line[x];
            const int a = qAlpha(px);
            if (a == 0)
                continue;
            // One offset serves all three channels, so brightness changes but hue hardly does.
            // Scaling by alpha matches the premultiplied values: amplitude 2 gives -2 to 2 at
            // alpha 255, about half that at 128. Transparent pixels draw no random number, so the
            // pattern also depends on where they lie.
            const int d = int(std::lround((random.next() - 0.5) * 2 * amplitude * a / 255.0));
            // The upper limit is the alpha, not 255, to keep the pixel validly premultiplied.
            auto ch = [&](int v) { return std::clamp(v + d, 0, a); };
            line[x] = qRgba(ch(qRed(px)), ch(qGreen(px)), ch(qBlue(px)), a);
        }
    }
}

QFont Sans(double pixelSize, int weight, int stretch)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Qt needs a pixel size above zero, so tiny sizes become 1.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setWeight(QFont::Weight(weight));
    font.setStretch(stretch);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Counts gaps only between letters: three letters at spacing 3 add 6, and empty text gives 0.
// Advances are summed per character, as SpacedText does, so the two must change together.
double SpacedWidth(const QFont& font, const QString& text, double spacing)
{
    const QFontMetricsF fm(font);
    double w = 0;
    for (int i = 0; i < text.size(); ++i)
        w += fm.horizontalAdvance(text.at(i)) + (i + 1 < text.size() ? spacing : 0);
    return w;
}

void SpacedText(QPainter& p, double x, double y, const QString& text, double spacing)
{
    // The painter's font and pen must be set before the call.
    const QFontMetricsF fm(p.font());
    for (const QChar ch : text) {
        p.drawText(QPointF(x, y), QString(ch));
        x += fm.horizontalAdvance(ch) + spacing;
    }
}

void Face(QPainter& p, const QRectF& r, double radius, const QColor& top, const QColor& bottom,
          const QColor& border, double highlight)
{
    p.save();
    Smooth(p);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(0.5, Mix(top, bottom, 0.45));
    g.setColorAt(1, bottom);
    // The half-pixel inset centres the one-pixel border on whole pixels, so it stays sharp and
    // inside r.
    const QRectF inner = r.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(border, 1));
    p.setBrush(g);
    p.drawRoundedRect(inner, radius, radius);
    if (highlight > 0) {
        QColor h(255, 255, 255, int(255 * highlight));
        p.setPen(QPen(h, 1));
        p.setBrush(Qt::NoBrush);
        // Shortened by the radius at both ends to stay clear of the rounded corners.
        p.drawLine(QPointF(inner.left() + radius, inner.top() + 1), QPointF(inner.right() - radius, inner.top() + 1));
    }
    p.restore();
}

void MakerMark(QPainter& p, QPointF c, double radius, double penWidth, const QColor& ink,
               double fontSize, double textX, double baseline, double spacing)
{
    Smooth(p);
    p.setPen(QPen(ink, penWidth, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts sixteenths of a degree anticlockwise from three o'clock. Starting at 235, lower
    // left, and sweeping 290 clockwise leaves a 70-degree gap at the bottom.
    p.drawArc(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), (90 + 145) * 16, -290 * 16);
    p.setPen(QPen(ink, penWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(radius / 2, -radius / 2));
    p.setPen(ink);
    p.setFont(Sans(fontSize, QFont::Black, QFont::Expanded));
    SpacedText(p, textX, baseline, QStringLiteral("ZOR"), spacing);
}

void Knob(QPainter& p, QPointF c, double radius, double angle)
{
    p.save();
    Smooth(p);
    const double scaleR = radius * 1.23;
    // Scale: the whole travel dim, the travelled part lit.
    const QRectF arcRect(c.x() - scaleR, c.y() - scaleR, 2 * scaleR, 2 * scaleR);
    // Converts clockwise-from-top degrees to Qt's units: -145 becomes 235 * 16 = 3760.
    auto qtAngle = [](double a) { return int(std::lround((90.0 - a) * 16)); };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x45, 0x49, 0x50), radius * 0.16, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(arcRect, qtAngle(-145), -290 * 16);
    // At the start of travel there is nothing to light, and a smaller angle would sweep backwards.
    if (angle > -145) {
        p.setPen(QPen(kOrange, radius * 0.16, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(arcRect, qtAngle(-145), -int(std::lround((angle + 145) * 16)));
    }
    // Shadow.
    QRadialGradient shadow(c + QPointF(radius * 0.12, radius * 0.2), radius * 1.1);
    // The gradient is solid up to this stop, and the knob drawn later covers most of it, leaving a
    // soft edge at the lower right.
    shadow.setColorAt(0.75, QColor(0, 0, 0, 140));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(radius * 0.12, radius * 0.2), radius * 1.1, radius * 1.1);
    // Rim and body.
    QLinearGradient rim(c.x(), c.y() - radius, c.x(), c.y() + radius);
    rim.setColorAt(0, QColor(0x9A, 0x9E, 0xA5));
    rim.setColorAt(1, QColor(0x2E, 0x30, 0x34));
    p.setBrush(rim);
    p.drawEllipse(c, radius, radius);
    QRadialGradient body(c.x() - radius * 0.35, c.y() - radius * 0.45, radius * 1.5);
    body.setColorAt(0, QColor(0x58, 0x5C, 0x63));
    body.setColorAt(0.55, QColor(0x30, 0x33, 0x38));
    body.setColorAt(1, QColor(0x1A, 0x1C, 0x1F));
    p.setBrush(body);
    // The smaller body leaves a ring of rim 0.14 of the radius wide, so the rim must be painted
    // first.
    p.drawEllipse(c, radius * 0.86, radius * 0.86);
    // Pointer.
    const double rad = qDegreesToRadians(angle);
    // Painter y grows downwards, hence the minus: 0 degrees gives (0, -1), 90 gives (1, 0).
    const QPointF dir(std::sin(rad), -std::cos(rad));
    p.setPen(QPen(QColor(0xF4, 0xF4, 0xF4), std::max(1.2, radius * 0.14), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + dir * (radius * 0.3), c + dir * (radius * 0.8));
    p.restore();
}

void RoundLed(QPainter& p, const QRectF& r, const QColor& colour, double glow)
{
    p.save();
    Smooth(p);
    const QPointF c = r.center();
    const double rx = r.width() / 2;
    const double ry = r.height() / 2;
    // Bezel.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0C, 0x0C, 0x0D));
    p.drawEllipse(c, rx, ry);
    // Lens.
    const QColor dark = Mix(QColor(0x10, 0x10, 0x10), colour, 0.28);
    // Glow 0 keeps a dim tint of the colour, and glow 1 reaches the full colour.
    const QColor lens = Mix(dark, colour, glow);
    QRadialGradient g(c.x() - rx * 0.25, c.y() - ry * 0.35, std::max(rx, ry) * 1.3);
    g.setColorAt(0, Mix(lens, Qt::white, 0.15 + 0.45 * glow));
    g.setColorAt(0.6, lens);
    g.setColorAt(1, Mix(lens, Qt::black, 0.45));
    p.setBrush(g);
    // One pixel less on each side leaves the bezel visible.
    p.drawEllipse(c, rx - 1, ry - 1);
    // Reflection.
    p.setBrush(QColor(255, 255, 255, int(60 + 80 * glow)));
    p.drawEllipse(QPointF(c.x() - rx * 0.28, c.y() - ry * 0.38), rx * 0.28, ry * 0.2);
    p.restore();
}

bool Save(const QImage& image, const QString& path)
{
    // The name alone picks the format, ignoring case; any other ending receives PNG data. The BMP
    // branch drops alpha.
    if (path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
        return image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
    return image.save(path, "PNG");
}

} // namespace Artwork
