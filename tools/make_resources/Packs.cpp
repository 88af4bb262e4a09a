#include "Packs.h"

#include "Artwork.h"

#include <QBuffer>
#include <QFile>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QSaveFile>
#include <QtEndian>
#include <array>

using namespace Artwork;

namespace {

constexpr int kHeader = 4096; // bytes ahead of the first picture; not read by the program

// ---------------------------------------------------------------------------
// Knob film: 61 frames of 48 x 48, one every 49 pixels. The control draws a
// frame with its left edge 15 pixels into a 65-pixel-wide knob control, so the
// knob sits around x = 17.5 of the frame and keeps clear of the value text
// below it (baseline 46).

constexpr int kFrames = 61;
constexpr int kFramePitch = 49;
constexpr int kFrameSize = 48;

// The scale spans 290 degrees; the control steps 4.9 degrees per frame.
double frameAngle(int frame)
{
    return -145.0 + 4.9 * frame;
}

// ---------------------------------------------------------------------------
// Splash pictures, 550 x 260. The splash window writes the version in black at
// (360, 138), and on the Keyboard "EDITOR" at (220, 110): both on the light plate.

void splashPlate(QPainter& p)
{
    QLinearGradient plate(0, 0, 0, 196);
    plate.setColorAt(0, QColor(0xF0, 0xF1, 0xF3));
    plate.setColorAt(1, QColor(0xC6, 0xCA, 0xD0));
    p.fillRect(QRect(0, 0, 550, 196), plate);
    QLinearGradient band(0, 196, 0, 260);
    band.setColorAt(0, QColor(0x30, 0x33, 0x38));
    band.setColorAt(1, QColor(0x1A, 0x1B, 0x1E));
    p.fillRect(QRect(0, 196, 550, 64), band);
    p.fillRect(QRect(0, 196, 550, 3), kOrange);
}

void splashMaker(QPainter& p)
{
    // The maker's mark, small, in the top-left corner.
    MakerMark(p, QPointF(44, 32), 9, 2.2, QColor(0x2A, 0x2D, 0x33), 17, 60, 40, 3);
}

QImage desktopSplash()
{
    QImage image = NewImage(550, 260);
    QPainter p(&image);
    splashPlate(p);
    splashMaker(p);
    p.setPen(QColor(0x1C, 0x1E, 0x22));
    p.setFont(Sans(54, QFont::Bold, QFont::SemiExpanded));
    SpacedText(p, 36, 104, QStringLiteral("VAZUR"), 6);
    p.setPen(QColor(0x4A, 0x4F, 0x58));
    p.setFont(Sans(20, QFont::Normal));
    SpacedText(p, 40, 138, QStringLiteral("AVIZORU"), 11);
    // A knob on the plate, and a row of them in the band.
    Knob(p, QPointF(462, 70), 32, 60);
    const double angles[] = {-100, -20, 45, 110, -60, 10};
    for (int i = 0; i < 6; ++i)
        Knob(p, QPointF(60 + 86 * i, 231), 16, angles[i]);
    return image;
}

QImage keyboardSplash()
{
    QImage image = NewImage(550, 260);
    QPainter p(&image);
    splashPlate(p);
    splashMaker(p);
    p.setPen(QColor(0x1C, 0x1E, 0x22));
    p.setFont(Sans(46, QFont::Bold, QFont::SemiExpanded));
    SpacedText(p, 36, 84, QStringLiteral("VIVIZ"), 6);
    // The second word ends just before the window writes "EDITOR" at x 220.
    p.setPen(QColor(0x4A, 0x4F, 0x58));
    const QFont small = Sans(17, QFont::Normal);
    p.setFont(small);
    const QString word = QStringLiteral("IZIRODIR");
    const double natural = SpacedWidth(small, word, 0);
    const double spacing = (170.0 - natural) / (word.size() - 1);
    SpacedText(p, 40, 110, word, spacing);
    Knob(p, QPointF(462, 70), 32, -40);
    // A keyboard in the band.
    const int left = 25;
    const int top = 207;
    for (int i = 0; i < 50; ++i) {
        QLinearGradient g(0, top, 0, top + 46);
        g.setColorAt(0, QColor(0xF2, 0xF2, 0xEE));
        g.setColorAt(1, QColor(0xC4, 0xC4, 0xBE));
        p.fillRect(QRectF(left + 10 * i, top, 9, 46), g);
    }
    for (int i = 0; i < 49; ++i) {
        const int inOctave = i % 7;
        if (inOctave == 2 || inOctave == 6)
            continue;
        p.fillRect(QRectF(left + 10 * i + 6.5, top, 6, 28), QColor(0x1A, 0x1B, 0x1E));
    }
    return image;
}

// ---------------------------------------------------------------------------
// Panel backgrounds, 1150 x 700. The panels fill their sections with the panel
// colour over the background; what shows is the ground between the sections
// and, on the program panel, the three envelope windows.

struct Box {
    int left, top, width, height;
};

// The program panel's sections.
constexpr std::array<Box, 19> kProgramBoxes = {{
    {15, 3, 648, 152},  {15, 166, 333, 152}, {345, 166, 230, 7},  {345, 244, 230, 74}, {564, 166, 11, 152},
    {15, 329, 333, 152}, {345, 329, 230, 7},  {345, 407, 230, 74}, {564, 329, 11, 152}, {15, 492, 333, 152},
    {345, 492, 230, 7},  {345, 570, 230, 74}, {564, 492, 11, 152}, {589, 166, 198, 315}, {800, 166, 197, 315},
    {589, 492, 547, 152}, {887, 3, 248, 152},  {1010, 166, 126, 138}, {1010, 319, 126, 162},
}};

QImage ground()
{
    QImage image = NewImage(1150, 700);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 700);
    g.setColorAt(0, Lighter(kGround, 4));
    g.setColorAt(1, Lighter(kGround, -4));
    p.fillRect(image.rect(), g);
    p.end();
    // Fine horizontal brushing.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double row = ValueNoise(0.5, y * 0.7, 17) - 0.5;
        for (int x = 0; x < image.width(); ++x) {
            const double v = row * 6 + (ValueNoise(x * 0.02, y * 0.9, 23) - 0.5) * 4;
            const int d = int(std::lround(v));
            const QRgb px = line[x];
            line[x] = qRgb(std::clamp(qRed(px) + d, 0, 255), std::clamp(qGreen(px) + d, 0, 255),
                           std::clamp(qBlue(px) + d, 0, 255));
        }
    }
    AddGrain(image, 71, 2);
    return image;
}

// A raised plate: soft shadow, light upper and left edges, the panel colour inside.
void plate(QPainter& p, const Box& b, const QColor& fill)
{
    const QRect r(b.left, b.top, b.width, b.height);
    for (int i = 3; i >= 1; --i)
        p.fillRect(r.translated(i, i), QColor(0, 0, 0, 40));
    p.fillRect(r, fill);
    p.fillRect(QRect(r.left(), r.top() - 1, r.width(), 1), Lighter(fill, 14));
    p.fillRect(QRect(r.left() - 1, r.top(), 1, r.height()), Lighter(fill, 8));
}

// A recessed window: dark, with a fine grid, framed by a shadow above and a light line below.
void window(QPainter& p, const QRect& r, int cell)
{
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, QColor(0x0F, 0x13, 0x17));
    g.setColorAt(1, QColor(0x0A, 0x0D, 0x10));
    p.fillRect(r, g);
    p.setPen(QColor(0x17, 0x20, 0x28));
    for (int x = r.left() + cell; x < r.right(); x += cell)
        p.drawLine(x, r.top(), x, r.bottom());
    for (int y = r.top() + cell; y < r.bottom(); y += cell)
        p.drawLine(r.left(), y, r.right(), y);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 2), QColor(0, 0, 0, 120));
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(0x40, 0x44, 0x4A));
}

QImage programBackground()
{
    QImage image = ground();
    QPainter p(&image);
    // The envelope graphs stand transparent over these three windows.
    for (int row = 0; row < 3; ++row)
        window(p, QRect(345, 173 + 163 * row, 222, 71), 18);
    for (const Box& b : kProgramBoxes)
        plate(p, b, kPanel);
    // Re-open the windows that the plates around them overlapped.
    for (int row = 0; row < 3; ++row)
        window(p, QRect(348, 173 + 163 * row, 216, 71), 18);
    return image;
}

QImage sequencerBackground()
{
    QImage image = ground();
    QPainter p(&image);
    for (int track = 0; track < 4; ++track) {
        const int top = 3 + 165 * track;
        const int height = track == 2 ? 154 : 153;
        plate(p, {9, top, 128, height}, kPanel);
        plate(p, {597, top, track == 0 ? 210 : 20, height}, kPanel);
        // The track's step area: 16 step columns from x 142, 28 apart.
        const QRect steps(137, top - 1, 458, 158);
        p.fillRect(steps, QColor(0x13, 0x14, 0x17));
        p.fillRect(QRect(steps.left(), steps.top(), steps.width(), 2), QColor(0, 0, 0, 130));
        p.fillRect(QRect(steps.left(), steps.bottom(), steps.width(), 1), QColor(0x3A, 0x3E, 0x44));
        for (int i = 1; i < 16; ++i)
            p.fillRect(QRect(137 + 28 * i + 4, steps.top() + 2, 1, steps.height() - 3),
                       i % 4 == 0 ? QColor(0x2C, 0x30, 0x36) : QColor(0x1A, 0x1C, 0x20));
    }
    return image;
}

// ---------------------------------------------------------------------------
// Encoding to an exact length.

quint32 crc32(const char* data, qsizetype size, quint32 crc = 0xFFFFFFFFu)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ quint8(data[i])) & 0xFF] ^ (crc >> 8);
    return crc;
}

QByteArray encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Pads a PNG to the length with a private ancillary chunk ("zvPd": ancillary,
// private, safe to copy) just before IEND, which decoders skip.
QByteArray padPng(QByteArray png, qsizetype length)
{
    static const QByteArray iend = QByteArray::fromHex("0000000049454E44AE426082");
    if (!png.endsWith(iend) || png.size() > length)
        return QByteArray();
    const qsizetype pad = length - png.size();
    if (pad == 0)
        return png;
    if (pad < 12) // too short for a chunk: trailing bytes after IEND are not read either
        return png + QByteArray(pad, '\0');
    const qsizetype dataLength = pad - 12;
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(dataLength), chunk.data());
    chunk += "zvPd";
    QByteArray data(dataLength, '\0');
    const QByteArray note("Zuvov Varnel picture pack padding");
    for (qsizetype i = 0; i < dataLength; ++i)
        data[i] = note.at(i % note.size());
    chunk += data;
    QByteArray crc(4, '\0');
    qToBigEndian(crc32(chunk.constData() + 4, chunk.size() - 4) ^ 0xFFFFFFFFu, crc.data());
    chunk += crc;
    png.insert(png.size() - iend.size(), chunk);
    return png;
}

bool fill(QByteArray& pack, const appMode_Module::PackRange& range, const QImage& image, const char* name, QStringList& errors)
{
    const QByteArray bytes = Packs::EncodeToLength(image, range.length);
    if (bytes.isEmpty()) {
        errors << QStringLiteral("%1 does not fit in %2 bytes").arg(QLatin1String(name)).arg(range.length);
        return false;
    }
    const qsizetype at = range.first - 1;
    if (pack.size() < at + range.length)
        pack.resize(at + range.length, '\0');
    pack.replace(at, range.length, bytes);
    // What the program will do: cut exactly that range and decode it.
    if (appMode_Module::CutPicture(pack, range).size() != image.size()) {
        errors << QStringLiteral("%1 does not decode from its range").arg(QLatin1String(name));
        return false;
    }
    return true;
}

QByteArray header(const char* description)
{
    QByteArray h("ZVPK Zuvov Varnel picture pack\n");
    h += description;
    h.resize(kHeader, '\0');
    return h;
}

bool write(const QString& path, const QByteArray& bytes, QStringList& errors)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        errors << path;
        return false;
    }
    return true;
}

} // namespace

namespace Packs {

QImage KnobFilm()
{
    QImage film = NewImage(kFramePitch * (kFrames - 1) + kFrameSize + 1, kFrameSize);
    QPainter p(&film);
    for (int k = 0; k < kFrames; ++k)
        Knob(p, QPointF(kFramePitch * k + 17.5, 17.5), 13, frameAngle(k));
    return film;
}

QImage Splash(bool keyboard)
{
    return keyboard ? keyboardSplash() : desktopSplash();
}

QImage ProgramBackground()
{
    return programBackground();
}

QImage SequencerBackground()
{
    return sequencerBackground();
}

QByteArray EncodeToLength(const QImage& image, qsizetype length)
{
    QByteArray bytes = encode(image.convertToFormat(QImage::Format_RGB32), "BMP");
    if (bytes.size() == length)
        return bytes;
    for (int quality : {-1, 0}) { // default compression, then the strongest
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG", quality);
        bytes = padPng(png, length);
        if (!bytes.isEmpty())
            return bytes;
    }
    return QByteArray();
}

bool WriteAll(const QString& folder, QStringList& errors)
{
    QByteArray knobs = header("knob film, Vazur Avizoru splash, Viviz Izirodir splash\n");
    bool ok = fill(knobs, appMode_Module::KNOB_FILM, KnobFilm(), "knob film", errors);
    ok = fill(knobs, appMode_Module::DESKTOP_SPLASH, Splash(false), "Vazur Avizoru splash", errors) && ok;
    ok = fill(knobs, appMode_Module::KEYBOARD_SPLASH, Splash(true), "Viviz Izirodir splash", errors) && ok;
    QByteArray backgrounds = header("program panel background, sequencer panel background\n");
    ok = fill(backgrounds, appMode_Module::PROGRAM_BACKGROUND, ProgramBackground(), "program panel background", errors) && ok;
    ok = fill(backgrounds, appMode_Module::SEQUENCER_BACKGROUND, SequencerBackground(), "sequencer panel background", errors) && ok;
    if (!ok)
        return false;
    ok = write(folder + QStringLiteral("/knapslpak.dat"), knobs, errors);
    return write(folder + QStringLiteral("/ebkgpak.dat"), backgrounds, errors) && ok;
}

} // namespace Packs
