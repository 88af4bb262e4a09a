/*
 * Paints the editor's small interface graphics with QPainter and saves them under fixed file
 * names. Each picture has a drawing function that returns a finished QImage, built from shared
 * helpers such as Face, RoundLed and triangle. buildList pairs file names with lambdas calling
 * those functions, so building the list draws nothing; pixels are made when a caller runs draw().
 * All builds that list once and hands out a reference, and WriteAll walks it, draws each picture
 * and saves it. The sizes and offsets are tied to how the pictures are cut up and laid over one
 * another, so related constants have to change together.
 */
#include "Pictures.h"

#include "Artwork.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

using namespace Artwork;

namespace {

// ---------------------------------------------------------------------------
// Button faces. A button draws the left picture from its left edge (cut off at
// its own width) and the right picture over its last ten columns, so the left
// picture carries the left end and a long body, the right one the right end.

constexpr int kButtonBody = 400;
// This is both the width of the right picture and of the strip between the two cuts, so a whole
// face is 400 + 2 * 10 = 420 columns wide.
constexpr int kButtonEnd = 10;

// The colour set of one button style; both end pictures of a style must use the same set, or the
// joint between them shows.
struct FaceColours {
    QColor top;
    QColor bottom;
    QColor border;
};

// Renders the button in one piece. Left and right pictures are both cut from this rendering, so
// gradient, border and highlight meet at the same rows when a button puts them side by side.
QImage wholeFace(int height, const FaceColours& c)
{
    const int width = kButtonBody + 2 * kButtonEnd;
    QImage image = NewImage(width, height);
    QPainter p(&image);
    Face(p, QRectF(0, 0, width, height), 3, c.top, c.bottom, c.border, 0.55);
    return image;
}

// Takes columns 0 to 399. The right end of the face lies beyond column 409, so this cut stays open
// on its right side and can be shortened to a narrower button without showing a border there.
QImage faceLeft(int height, const FaceColours& c)
{
    return wholeFace(height, c).copy(0, 0, kButtonBody, height);
}

// Takes columns 410 to 419, the closing end of the face. Columns 400 to 409 belong to neither
// picture; they are plain body.
QImage faceRight(int height, const FaceColours& c)
{
    return wholeFace(height, c).copy(kButtonBody + kButtonEnd, 0, kButtonEnd, height);
}

// The lambdas in buildList name these colour sets directly and need no capture, because they are
// objects of namespace scope that outlive the list's use.
const FaceColours kSilver{QColor(0xF1, 0xF2, 0xF4), QColor(0xA4, 0xA9, 0xB1), QColor(0x55, 0x5A, 0x62)};
const FaceColours kSmallSilver{QColor(0xE4, 0xE7, 0xEB), QColor(0x98, 0x9F, 0xA8), QColor(0x4A, 0x50, 0x58)};
const FaceColours kOrangeFace{QColor(0xFF, 0xB0, 0x5C), QColor(0xD0, 0x66, 0x10), QColor(0x6E, 0x33, 0x06)};

// The picture push button of the about window: a dark steel face on the window's blue.
QImage pictureButton(bool down)
{
    // The window colour is painted in as the ground because the picture is saved as a BMP, so
    // whatever the face leaves uncovered has to match the window already.
    QImage image = NewImage(60, 18, kAboutWindow);
    QPainter p(&image);
    // The pressed face turns the shading round: its gradient runs from dark at the top to lighter
    // at the bottom, while the raised one is lighter at the top.
    if (down)
        Face(p, QRectF(0, 0, 60, 18), 4, QColor(0x23, 0x2A, 0x38), QColor(0x33, 0x3C, 0x4E), QColor(0x6A, 0x76, 0x8C), 0);
    else
        Face(p, QRectF(0, 0, 60, 18), 4, QColor(0x55, 0x60, 0x76), QColor(0x2C, 0x33, 0x42), QColor(0x8E, 0x99, 0xAE), 0.25);
    return image;
}

// ---------------------------------------------------------------------------
// Arrows.

void triangle(QPainter& p, QPointF tip, double length, double half, double dx, double dy, const QColor& colour)
{
    // dx, dy: the direction the triangle points to.
    const QPointF back = tip - QPointF(dx, dy) * length;
    // The side vector is the direction turned by a quarter and scaled to half the base, so (dx,
    // dy) must have length 1 or the triangle is stretched. With tip (38, 7.5), length 5, half 3.5
    // and direction (1, 0), back is (33, 7.5) and the base corners are (33, 11) and (33, 4).
    const QPointF side(-dy * half, dx * half);
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(back + side);
    path.lineTo(back - side);
    path.closeSubpath();
    // Pen, brush and render hints are put back afterwards, so a caller can go on drawing with its
    // own settings.
    p.save();
    Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

QImage arrowButton(double dx)
{
    // 28 x 31, centred in the arrow button's frame.
    QImage image = NewImage(28, 31);
    QPainter p(&image);
    // The tip sits 5 pixels off the centre and the triangle is 10 long, so it spans columns 9 to
    // 19 in either direction and stays centred on 14.
    const QPointF tip(14 + dx * 5, 15.5);
    // The shadow is the same triangle moved by (0.8, 1). It has to come first, so that the light
    // triangle covers all but its lower right rim.
    triangle(p, tip + QPointF(0.8, 1), 10, 7, dx, 0, QColor(0, 0, 0, 120));
    triangle(p, tip, 10, 7, dx, 0, QColor(0xDC, 0xE0, 0xE6));
    return image;
}

// Callers pass one of the four axis directions. The tip lies 3.5 from the centre: for (0, -1) it
// is (8, 4.5), with the base 6 pixels lower at y = 10.5, from x = 4 to x = 12.
QImage scrollArrow(double dx, double dy)
{
    QImage image = NewImage(16, 16);
    QPainter p(&image);
    Face(p, QRectF(0, 0, 16, 16), 2, QColor(0x62, 0x67, 0x6F), QColor(0x3A, 0x3E, 0x44), QColor(0x26, 0x28, 0x2C), 0.2);
    triangle(p, QPointF(8 + dx * 3.5, 8 + dy * 3.5), 6, 4, dx, dy, QColor(0xE6, 0xE9, 0xED));
    return image;
}

QImage scrollThumb(int width, int height)
{
    QImage image = NewImage(width, height, QColor(0x80, 0x80, 0x80)); // the bar's track colour
    QPainter p(&image);
    // The orientation comes from the shape alone; a square thumb would count as horizontal and get
    // no grip lines.
    const bool vertical = height > width;
    Face(p, QRectF(0, 0, width, height), 3, QColor(0x6E, 0x74, 0x7C), QColor(0x45, 0x4A, 0x51), QColor(0x26, 0x28, 0x2C), 0.2);
    if (vertical) {
        // Grip lines; the horizontal thumb carries the bar's caption instead.
        p.setPen(QColor(0x2C, 0x2F, 0x33));
        // For the 16 x 42 thumb the middle is row 21, so the dark lines fall on rows 18, 21 and
        // 24, from column 4 to 11.
        for (int i = -1; i <= 1; ++i)
            p.drawLine(4, height / 2 + 3 * i, width - 5, height / 2 + 3 * i);
        // A lighter line directly under each dark one makes the grips look engraved. The spacing
        // of 3 leaves one row of plain face between the pairs; a smaller spacing would close that
        // gap.
        p.setPen(QColor(0x8A, 0x90, 0x98));
        for (int i = -1; i <= 1; ++i)
            p.drawLine(4, height / 2 + 3 * i + 1, width - 5, height / 2 + 3 * i + 1);
    }
    return image;
}

// ---------------------------------------------------------------------------
// LEDs.

QImage ovalLed(const QColor& colour, double glow)
{
    // The LED switch draws the top-left 20 x 11.
    QImage image = NewImage(20, 11);
    QPainter p(&image);
    // The glow runs from 0 for unlit to 1 for fully lit. The colour stays the same for all states
    // of one LED, so only the glow tells them apart.
    RoundLed(p, QRectF(1, 0.5, 18, 10), colour, glow);
    return image;
}

QImage rectLed(bool on)
{
    // Drawn from (0, 0, 20, 12).
    QImage image = NewImage(20, 12);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0C, 0x0C, 0x0D));
    // The dark housing is one pixel larger on each side than the lens drawn over it below, which
    // leaves a rim of that width.
    p.drawRoundedRect(QRectF(1, 1, 18, 10), 2.5, 2.5);
    const QColor base = on ? QColor(0xFF, 0x5A, 0x2E) : QColor(0x4A, 0x1C, 0x12);
    QLinearGradient g(0, 2, 0, 10);
    // The unlit lens gets only a little white at the top, 0.12 instead of 0.45, so it still looks
    // like glass but not like a light.
    g.setColorAt(0, Mix(base, Qt::white, on ? 0.45 : 0.12));
    g.setColorAt(0.5, base);
    g.setColorAt(1, Mix(base, Qt::black, 0.35));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, 16, 8), 1.8, 1.8);
    p.setBrush(QColor(255, 255, 255, on ? 110 : 40));
    p.drawRoundedRect(QRectF(4, 3, 12, 2), 1, 1);
    return image;
}

QImage checkLed(int width, int height, const QColor& ground, bool on)
{
    QImage image = NewImage(width, height, ground);
    QPainter p(&image);
    // The LED is a circle one pixel clear of the shorter sides and centred on the longer ones: 16
    // x 12 gives a diameter of 10 at (3, 1), 14 x 14 gives 12 at (1, 1).
    const double d = std::min(width, height) - 2;
    RoundLed(p, QRectF((width - d) / 2, (height - d) / 2, d, d), QColor(0x3C, 0xE0, 0x5C), on ? 1.0 : 0.0);
    return image;
}

// ---------------------------------------------------------------------------
// The value box of the parameter controls: body from the left, closed by the
// right end, which also carries the value menu's arrow.

QImage labelBox()
{
    // The box is drawn whole and cut in buildList: columns 0 to 199 become the body and 214 to 227
    // the right end. A change of this width must be followed by the offset and width of the second
    // cut.
    const int width = 228;
    QImage image = NewImage(width, 18);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(QColor(0x46, 0x4B, 0x53), 1));
    QLinearGradient g(0, 0, 0, 18);
    g.setColorAt(0, QColor(0x0E, 0x10, 0x12));
    g.setColorAt(1, QColor(0x1C, 0x1F, 0x23));
    p.setBrush(g);
    // The half-pixel inset puts the one-pixel pen in the middle of the outermost pixels, so the
    // border stays sharp and is not cut off at the image edge.
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, 17), 3, 3);
    p.setPen(QColor(0, 0, 0, 150));
    p.drawLine(QPointF(3, 1.5), QPointF(width - 3, 1.5));
    // The tip is at x = 221 and the base runs from 217.5 to 224.5, so the whole arrow lies inside
    // the right end, which starts at column 214.
    triangle(p, QPointF(width - 7, 11), 4, 3.5, 0, 1, QColor(0x8F, 0xA9, 0xBF));
    return image;
}

// ---------------------------------------------------------------------------
// List rows and displays.

QImage darkLcd(int width, int height)
{
    QImage image = NewImage(width, height);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(0x12, 0x23, 0x30));
    g.setColorAt(1, QColor(0x08, 0x12, 0x1A));
    p.fillRect(image.rect(), g);
    // Faint scan lines and a glint along the top.
    for (int y = 1; y < height; y += 2)
        p.fillRect(0, y, width, 1, QColor(0, 0, 0, 28));
    p.fillRect(0, 0, width, 1, QColor(0x2A, 0x45, 0x58));
    // The height goes into the seed, so the 48-row and the 24-row display do not share one grain
    // pattern. The grain is added last to cover the scan lines and the glint as well.
    AddGrain(image, 0x5EED0001u + quint32(height), 3);
    return image;
}

QImage programGridRow()
{
    QImage image = NewImage(208, 45);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 45);
    g.setColorAt(0, QColor(0x33, 0x36, 0x3C));
    g.setColorAt(1, QColor(0x24, 0x26, 0x2A));
    p.fillRect(image.rect(), g);
    p.fillRect(0, 0, 208, 2, QColor(0x3D, 0x41, 0x48));
    // The dark band fills rows 42 to 44, the last three. Together with the light band in rows 0
    // and 1 it separates the rows when they are stacked.
    p.fillRect(0, 42, 208, 3, QColor(0x17, 0x18, 0x1B));
    return image;
}

QImage sendArrow()
{
    // 43 x 15: the whole click zone of the list's send arrow.
    QImage image = NewImage(43, 15);
    QPainter p(&image);
    Face(p, QRectF(0, 0, 43, 15), 7, QColor(0x3F, 0x9A, 0xD8), QColor(0x1B, 0x5C, 0x8E), QColor(0x0E, 0x33, 0x52), 0.3);
    Smooth(p);
    p.setPen(QColor(0xF4, 0xF8, 0xFC));
    p.setFont(Sans(8, QFont::Bold));
    // The point is the left end of the text's baseline. The triangle's base stands at x = 33, so
    // the word must end before that at this font size.
    p.drawText(QPointF(6, 11), QStringLiteral("SEND"));
    triangle(p, QPointF(38, 7.5), 5, 3.5, 1, 0, QColor(0xF4, 0xF8, 0xFC));
    return image;
}

// The display of the program panel: a light screen on which the program's
// number, category and name are written in dark text.
QImage panelLcd()
{
    QImage image = NewImage(164, 43);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0A, 0x0B, 0x0C));
    p.drawRoundedRect(QRectF(0, 0, 164, 43), 3, 3);
    QLinearGradient g(0, 1, 0, 42);
    g.setColorAt(0, QColor(0xD8, 0xEC, 0xF2));
    g.setColorAt(1, QColor(0xA6, 0xC9, 0xD6));
    p.setBrush(g);
    // The screen is inset by 1.5 on all four sides (1.5 + 161 + 1.5 = 164 and 1.5 + 40 + 1.5 =
    // 43), and the black housing shows through as the frame.
    p.drawRoundedRect(QRectF(1.5, 1.5, 161, 40), 2, 2);
    // Inner shadow along the top and left edges.
    QLinearGradient top(0, 1.5, 0, 6);
    top.setColorAt(0, QColor(0, 0, 0, 70));
    top.setColorAt(1, QColor(0, 0, 0, 0));
    // The gradient is fully transparent from y = 6 on and the rectangle ends at 6.5, so the shadow
    // fades out with no visible edge. The left shadow works the same way, ending at 5 and 5.5.
    p.fillRect(QRectF(1.5, 1.5, 161, 5), top);
    QLinearGradient left(1.5, 0, 5, 0);
    left.setColorAt(0, QColor(0, 0, 0, 50));
    left.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(1.5, 1.5, 4, 40), left);
    return image;
}

// The Keyboard panel's display housing; the display sits 21 pixels in and 7 down.
QImage keyboardDisplayBlock()
{
    QImage image = NewImage(202, 71, kGround);
    QPainter p(&image);
    Face(p, QRectF(0, 0, 202, 71), 5, QColor(0x3A, 0x3D, 0x43), QColor(0x22, 0x24, 0x28), QColor(0x0F, 0x10, 0x12), 0.18);
    Smooth(p);
    p.setPen(QPen(QColor(0x12, 0x13, 0x15), 2));
    p.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on this outline, so the clear area inside starts at (20.5,
    // 6.5) and ends at (185.5, 50.5). A 164 x 43 picture, the size panelLcd draws, fits there at
    // (21, 7) and ends at (185, 50).
    p.drawRoundedRect(QRectF(19.5, 5.5, 167, 46), 4, 4);
    // Four small screws' worth of detail: a row of indicator dots under the display.
    for (int i = 0; i < 4; ++i) {
        QPainter& q = p;
        // The dots start at x = 62, 82, 102 and 122. Only the first is orange and lit; the others
        // are grey with no glow.
        RoundLed(q, QRectF(62 + 20 * i, 58, 6, 6), i == 0 ? kOrange : QColor(0x6A, 0x6E, 0x75), i == 0 ? 0.9 : 0.0);
    }
    return image;
}

// ---------------------------------------------------------------------------
// Word marks: clean, widely spaced capitals.

void centredSpaced(QPainter& p, const QRectF& box, double baseline, const QString& text, double spacing)
{
    // The width is measured with the painter's current font, so the font must be set before the
    // call. Only the box's left and width are used; the baseline counts from the top of the image.
    // Text wider than the box sticks out equally on both sides.
    const double w = SpacedWidth(p.font(), text, spacing);
    SpacedText(p, box.left() + (box.width() - w) / 2, baseline, text, spacing);
}

QImage desktopLogo()
{
    QImage image = NewImage(155, 56);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QColor(0xF2, 0xF3, 0xF5));
    p.setFont(Sans(24, QFont::Bold, QFont::SemiExpanded));
    centredSpaced(p, image.rect(), 27, QStringLiteral("VAZUR"), 4);
    // The rule is centred under the name: 22 + 111 / 2 = 77.5, half of the image's 155. The
    // Keyboard logo does the same with 24 + 114 / 2 = 81.
    p.fillRect(QRectF(22, 34, 111, 1.5), kOrange);
    p.setPen(QColor(0xC8, 0xCC, 0xD2));
    p.setFont(Sans(11, QFont::Normal));
    centredSpaced(p, image.rect(), 50, QStringLiteral("AVIZORU"), 5.5);
    return image;
}

QImage keyboardLogo()
{
    QImage image = NewImage(162, 89);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QColor(0xF2, 0xF3, 0xF5));
    p.setFont(Sans(25, QFont::Bold, QFont::SemiExpanded));
    centredSpaced(p, image.rect(), 36, QStringLiteral("VIVIZ"), 5);
    p.fillRect(QRectF(24, 44, 114, 1.5), kOrange);
    p.setPen(QColor(0xC8, 0xCC, 0xD2));
    p.setFont(Sans(11, QFont::Normal));
    centredSpaced(p, image.rect(), 60, QStringLiteral("IZIRODIR"), 4.5);
    // A short row of keys under the name.
    const double left = 45;
    for (int i = 0; i < 10; ++i)
        p.fillRect(QRectF(left + 7.2 * i, 68, 6.2, 12), QColor(0xD8, 0xDB, 0xE0));
    // Each number is the white key to the left of a black one. 2 and 6 are left out, as E-F and
    // B-C have no black key between them, which gives the familiar groups of two and three. The
    // black keys must follow the white ones, as they overlap two of them.
    for (int i : {0, 1, 3, 4, 5, 7, 8})
        p.fillRect(QRectF(left + 7.2 * i + 4.3, 68, 4.4, 7), QColor(0x1A, 0x1B, 0x1E));
    return image;
}

QImage makerLogo()
{
    // 180 x 51, white: a knob-like ring mark and the letters.
    QImage image = NewImage(180, 51);
    QPainter p(&image);
    MakerMark(p, QPointF(30, 25.5), 16, 4, QColor(0xFA, 0xFA, 0xFA), 34, 58, 40, 6);
    return image;
}

// ---------------------------------------------------------------------------
// Wood side panels: walnut with vertical grain.

QImage wood(bool left)
{
    const int w = 33;
    const int h = 687;
    QImage image = NewImage(w, h);
    // Different seeds give the two panels different grain, so they do not look like copies of each
    // other.
    const quint32 seed = left ? 11u : 29u;
    const QColor dark(0x3B, 0x22, 0x14);
    const QColor mid(0x6A, 0x40, 0x26);
    const QColor light(0x8C, 0x5A, 0x36);
    for (int y = 0; y < h; ++y) {
        // Writing whole QRgb values through this pointer requires an image with 32 bits per pixel.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The noise changes far more slowly along y than along x (0.012 against 0.15), which
            // stretches the pattern into long vertical fibres. The second, finer term roughens
            // their outline.
            const double warp = 3.0 * ValueNoise(x * 0.15, y * 0.012, seed) + 1.2 * ValueNoise(x * 0.5, y * 0.05, seed + 7);
            // The sine is moved from -1..1 to 0..1 to serve as a mixing weight. Without the warp
            // the stripes would repeat about every 4.7 columns (2 pi / 1.35).
            const double grain = 0.5 + 0.5 * std::sin((x + warp * 4.0) * 1.35);
            const double fleck = ValueNoise(x * 0.9, y * 0.35, seed + 13);
            QColor c = Mix(dark, mid, grain);
            // Only noise above 0.62 leaves a light fleck; the max keeps the weight from going
            // negative elsewhere. A value of 0.72 mixes in 0.16 of the light tone.
            c = Mix(c, light, std::max(0.0, fleck - 0.62) * 1.6);
            // Rounded edge: darker towards the outer side, a highlight on the inner.
            const double edge = left ? double(x) / (w - 1) : double(w - 1 - x) / (w - 1);
            // Edge is 0 at the outer side and 1 at the inner. The weight starts at 0.55 and
            // reaches 1 at edge 0.5625, column 18 of the left panel, so only the outer part is
            // darkened.
            c = Mix(QColor(0x1E, 0x11, 0x0A), c, std::min(1.0, 0.55 + edge * 0.8));
            // With 33 columns this holds for the three innermost: 30 to 32 on the left panel, 0 to
            // 2 on the right.
            if (edge > 0.93)
                c = Mix(c, QColor(0xB0, 0x80, 0x58), 0.35);
            line[x] = c.rgb();
        }
    }
    AddGrain(image, seed, 4);
    return image;
}

// ---------------------------------------------------------------------------
// Envelope, morph and pad graphs: dark screens with a fine grid.

QImage graphScreen(int width, int height, int cell, quint32 seed)
{
    QImage image = NewImage(width, height);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(0x14, 0x1A, 0x20));
    g.setColorAt(1, QColor(0x0C, 0x10, 0x14));
    p.fillRect(image.rect(), g);
    p.setPen(QColor(0x1D, 0x27, 0x31));
    // The grid starts at one cell rather than 0, since the frame takes the outer pixels. For width
    // 200 and cell 25 the lines stand at 25, 50 and so on up to 175.
    for (int x = cell; x < width; x += cell)
        p.drawLine(x, 0, x, height - 1);
    for (int y = cell; y < height; y += cell)
        p.drawLine(0, y, width - 1, y);
    p.setPen(QColor(0x2E, 0x3B, 0x48));
    // A one-pixel outline reaches one pixel further than the size given to drawRect, so the minus
    // 1 keeps the right and bottom lines inside the image. It is drawn after the grid to cover the
    // ends of the grid lines.
    p.drawRect(0, 0, width - 1, height - 1);
    AddGrain(image, seed, 2);
    return image;
}

// ---------------------------------------------------------------------------
// Sequencer step columns (27 wide, 157 high; the small button covers rows 0-12
// and the value bar may reach from row 12 down to the bottom).

QImage stepColumn(bool lit)
{
    // Both states are painted from the same base, and the lit one only adds to it, so the pictures
    // agree in every pixel outside the bar.
    QImage image = NewImage(28, 157);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(0x1E, 0x20, 0x24));
    p.fillRect(0, 0, 1, 157, QColor(0x15, 0x16, 0x19));
    // The slot.
    p.fillRect(QRect(4, 13, 19, 143), QColor(0x0F, 0x10, 0x12));
    // Tick marks every octave of the step values.
    p.setPen(QColor(0x2E, 0x32, 0x38));
    // Going up in steps of 12 from row 139 gives eleven ticks, the last at row 19; the next would
    // be row 7, above the slot.
    for (int y = 139; y >= 13; y -= 12)
        p.drawLine(24, y, 26, y);
    if (lit) {
        QLinearGradient g(0, 12, 0, 157);
        g.setColorAt(0, QColor(0xFF, 0xC0, 0x5A));
        g.setColorAt(0.55, QColor(0xF0, 0x82, 0x20));
        g.setColorAt(1, QColor(0xB8, 0x46, 0x0C));
        // The bar takes columns 5 to 21 of the slot's 4 to 22, which leaves a dark line on either
        // side.
        p.fillRect(QRect(5, 13, 17, 143), g);
        p.fillRect(QRect(5, 13, 3, 143), QColor(255, 255, 255, 45));
    }
    return image;
}

QImage stepLed()
{
    // The marker at the step's value; the value is written on it in white.
    QImage image = NewImage(27, 14);
    QPainter p(&image);
    Smooth(p);
    QRadialGradient glow(13.5, 7, 14);
    // Up to 0.6 of the radius, 8.4 pixels from the centre, the glow keeps its full strength, then
    // it fades to nothing at 14. The body drawn later hides the middle, so only the rim of the
    // glow is seen.
    glow.setColorAt(0.6, QColor(0xFF, 0xB0, 0x40, 90));
    glow.setColorAt(1, QColor(0xFF, 0xB0, 0x40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRect(0, 0, 27, 14);
    QLinearGradient g(0, 1, 0, 13);
    g.setColorAt(0, QColor(0x34, 0x37, 0x3D));
    g.setColorAt(1, QColor(0x14, 0x15, 0x18));
    p.setPen(QPen(QColor(0xFF, 0xC2, 0x70), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, 24, 11), 3, 3);
    return image;
}

QImage stepButton()
{
    QImage image = NewImage(27, 13);
    QPainter p(&image);
    // The face is inset by one pixel left and right, so buttons of neighbouring steps do not
    // touch.
    Face(p, QRectF(1, 0, 25, 13), 2, QColor(0x52, 0x57, 0x5F), QColor(0x2E, 0x31, 0x36), QColor(0x14, 0x15, 0x17), 0.2);
    return image;
}

// ---------------------------------------------------------------------------
// Virtual piano window: wheels and the transparency button.

QImage wheelTrack()
{
    QImage image = NewImage(19, 90, kPianoWindow);
    QPainter p(&image);
    Smooth(p);
    // The gradient runs across the slot, dark at both sides and lighter in the middle, which makes
    // the track look rounded.
    QLinearGradient g(6, 0, 13, 0);
    g.setColorAt(0, QColor(0x0A, 0x1E, 0x33));
    g.setColorAt(0.5, QColor(0x12, 0x33, 0x55));
    g.setColorAt(1, QColor(0x0A, 0x1E, 0x33));
    p.setPen(QPen(QColor(0x2C, 0x5E, 0x8E), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(6.5, 1.5, 6, 87), 3, 3);
    return image;
}

QImage wheelThumb()
{
    QImage image = NewImage(11, 16, kPianoWindow);
    QPainter p(&image);
    Face(p, QRectF(0, 0, 11, 16), 3, QColor(0x8C, 0xC8, 0xFF), QColor(0x2A, 0x6C, 0xAE), QColor(0x10, 0x33, 0x58), 0.4);
    p.fillRect(QRectF(2, 7.5, 7, 1), QColor(0x0E, 0x2A, 0x48));
    return image;
}

QImage transparencyButton()
{
    QImage image = NewImage(17, 18, kPianoWindow);
    QPainter p(&image);
    Smooth(p);
    p.setPen(QPen(QColor(0x9A, 0xA0, 0xA8), 1.2));
    p.setBrush(QColor(0x3A, 0x3E, 0x44));
    p.drawEllipse(QPointF(8.5, 9), 6.5, 6.5);
    // Half of the disc see-through.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0xDC, 0xE2));
    // drawPie counts in sixteenths of a degree, counter-clockwise from three o'clock. Starting at
    // 90 degrees and sweeping 180 fills the left half. The pie's radius of 5.5 keeps it inside the
    // ring's 6.5.
    p.drawPie(QRectF(3, 3.5, 11, 11), 90 * 16, 180 * 16);
    return image;
}

// ---------------------------------------------------------------------------
// Pianos.

// The note picker's strip: 63-pixel octaves of seven 9-pixel white keys; the
// black keys cover columns 1 to 6 of their 8-column hit zones, rows 0 to 28.
constexpr int kStripWidth = 676;
constexpr int kStripHeight = 48;
constexpr int kStripBlackHeight = 29;
// These are the left edges of the hit zones, not of the keys, which start one column further
// right. The same five numbers appear in stripKey's table and must agree with it.
constexpr int kStripBlackLeft[] = {6, 15, 33, 42, 51}; // within an octave
const QColor kWhiteKey(0xEC, 0xEC, 0xE8);
const QColor kBlackKey(0x1A, 0x1B, 0x1E);
const QColor kKeyLine(0x5A, 0x5C, 0x60);
const QColor kHeldWhite(0xFF, 0xB8, 0x6A);
const QColor kHeldBlack(0xE0, 0x72, 0x1A);

// Eight columns of key and one of separator make up the 9-pixel spacing that drawStripOctave
// relies on.
void stripWhiteKey(QPainter& p, int x, const QColor& colour)
{
    QLinearGradient g(0, 0, 0, kStripHeight);
    g.setColorAt(0, colour);
    g.setColorAt(1, Mix(colour, Qt::black, 0.12));
    p.fillRect(QRect(x, 0, 8, kStripHeight), g);
    p.fillRect(QRect(x + 8, 0, 1, kStripHeight), kKeyLine);
}

void stripBlackKey(QPainter& p, int x, const QColor& colour)
{
    // x is the left of the hit zone; the key itself is 6 wide.
    p.fillRect(QRect(x + 1, 0, 6, kStripBlackHeight), colour);
    // The highlight covers rows 26 and 27 and leaves row 28 dark as the key's front edge.
    p.fillRect(QRect(x + 2, kStripBlackHeight - 3, 4, 2), Mix(colour, Qt::white, 0.18));
}

// heldPitch is a semitone from 0 to 11 within the octave; the default -1 equals no entry of either
// table, so no key is shown as held.
void drawStripOctave(QPainter& p, int left, int heldPitch = -1)
{
    static const int whites[] = {0, 2, 4, 5, 7, 9, 11};
    static const int blacks[] = {1, 3, 6, 8, 10};
    for (int i = 0; i < 7; ++i)
        stripWhiteKey(p, left + 9 * i, whites[i] == heldPitch ? kHeldWhite : kWhiteKey);
    // The black keys must be painted after all the white ones, because each lies over parts of two
    // white keys and their separator.
    for (int i = 0; i < 5; ++i)
        stripBlackKey(p, left + kStripBlackLeft[i], blacks[i] == heldPitch ? kHeldBlack : kBlackKey);
}

QImage noteStrip()
{
    QImage image = NewImage(kStripWidth, kStripHeight, kWhiteKey);
    QPainter p(&image);
    // The loop runs for octaves 0 to 10. The last starts at column 630 and would reach 693, so the
    // painter clips it at the image edge, column 675.
    for (int octave = 0; octave * 63 < kStripWidth; ++octave)
        drawStripOctave(p, octave * 63);
    return image;
}

// A held key of the strip, cut from an octave drawn with that key held, so that
// the neighbouring black keys stay as they are.
QImage stripKey(int pitch)
{
    // Indexed by semitone: white keys give multiples of 9, black ones the left of their hit zone.
    // A pitch outside 0 to 11 would read beyond the table.
    static const int left[] = {0, 6, 9, 15, 18, 27, 33, 36, 42, 45, 51, 54};
    const bool black = pitch == 1 || pitch == 3 || pitch == 6 || pitch == 8 || pitch == 10;
    QImage octave = NewImage(63, kStripHeight, kWhiteKey);
    {
        // The inner block ends the painter before the pieces are copied out of the octave.
        QPainter p(&octave);
        drawStripOctave(p, 0, pitch);
    }
    // A held D is columns 9 to 17 and still shows C sharp in columns 9 to 12 and D sharp in 16 and
    // 17. F is overlapped just as C is, G and A as D, and B as E, so the four cuts that buildList
    // asks for fit all twelve keys.
    return black ? octave.copy(left[pitch], 0, 8, kStripBlackHeight) : octave.copy(left[pitch], 0, 9, kStripHeight);
}

// The playable keyboard: 126-pixel octaves of seven 18-pixel white keys, black
// keys 11 wide and 63 high; white pictures leave the black keys' areas clear.
constexpr int kKeyHeight = 94;
constexpr int kBlackHeight = 63;
constexpr int kBlackLeft[] = {11, 32, 65, 84, 104};

QImage whiteKey(int whiteIndex, bool down)
{
    const int keyLeft = 18 * whiteIndex;
    QImage image = NewImage(18, kKeyHeight);
    QPainter p(&image);
    Smooth(p);
    QLinearGradient g(0, 0, 0, kKeyHeight);
    if (down) {
        g.setColorAt(0, QColor(0xF2, 0xC0, 0x84));
        g.setColorAt(1, QColor(0xE0, 0x8A, 0x34));
    } else {
        g.setColorAt(0, QColor(0xF4, 0xF4, 0xF0));
        g.setColorAt(0.85, QColor(0xE4, 0xE4, 0xDE));
        g.setColorAt(1, QColor(0xC8, 0xC8, 0xC2));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The rectangle starts 4 pixels above the image, so its upper rounded corners fall outside and
    // only the front corners at the bottom appear round.
    p.drawRoundedRect(QRectF(0.5, -4, 17, kKeyHeight + 3.5), 2.5, 2.5);
    p.fillRect(QRect(17, 0, 1, kKeyHeight), QColor(0x6A, 0x6C, 0x70));
    // Clear the columns that the neighbouring black keys cover.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (int b : kBlackLeft) {
        const int from = std::max(b, keyLeft);
        const int to = std::min(b + 11, keyLeft + 18);
        // The two limits are the overlap of a black key with this white key, empty when from is
        // not below to. For D (index 1, columns 18 to 35) the keys at 11 and 32 clear its columns
        // 0 to 3 and 14 to 17. The 11 is the width of blackKey's image. Clearing must come last,
        // as the composition mode stays set and later painting would erase too.
        if (from < to)
            p.fillRect(QRect(from - keyLeft, 0, to - from, kBlackHeight), Qt::transparent);
    }
    return image;
}

QImage blackKey(bool down)
{
    QImage image = NewImage(11, kBlackHeight, QColor(0x10, 0x10, 0x12));
    QPainter p(&image);
    Smooth(p);
    QLinearGradient g(0, 0, 11, 0);
    if (down) {
        g.setColorAt(0, QColor(0xB0, 0x56, 0x10));
        g.setColorAt(0.5, QColor(0xE8, 0x80, 0x28));
        g.setColorAt(1, QColor(0xB0, 0x56, 0x10));
    } else {
        g.setColorAt(0, QColor(0x22, 0x23, 0x26));
        g.setColorAt(0.5, QColor(0x3C, 0x3E, 0x43));
        g.setColorAt(1, QColor(0x1C, 0x1D, 0x20));
    }
    // Columns 0 and 10 and the bottom row keep the dark ground colour and form the key's outline.
    p.fillRect(QRect(1, 0, 9, kBlackHeight - 1), g);
    // The front edge moves down and gets thinner when the key is pressed: rows 56 to 60 when up,
    // rows 59 to 61 when down.
    p.fillRect(QRect(2, kBlackHeight - (down ? 4 : 7), 7, down ? 3 : 5), down ? QColor(0xF0, 0x9A, 0x48) : QColor(0x4A, 0x4C, 0x52));
    return image;
}

QList<Pictures::Picture> buildList()
{
    using P = Pictures::Picture;
    // The digits in the oval LED names do not rise with brightness: 0 is unlit, 1 fully lit and 2
    // half lit. Each picture stored as BMP is drawn on a ground colour or fills its whole area, so
    // none of them relies on transparency; keep to that when adding one.
    QList<P> list = {
        {"ButtSlvL.png", [] { return faceLeft(16, kSilver); }},
        {"ButtSlvR.png", [] { return faceRight(16, kSilver); }},
        {"ButtSlvL18.png", [] { return faceLeft(18, kSilver); }},
        {"ButtSlvR18.png", [] { return faceRight(18, kSilver); }},
        {"ButtOrgL.png", [] { return faceLeft(16, kOrangeFace); }},
        {"ButtOrgR.png", [] { return faceRight(16, kOrangeFace); }},
        {"msButtSlvL.png", [] { return faceLeft(16, kSmallSilver); }},
        {"msButtSlvR.png", [] { return faceRight(16, kSmallSilver); }},
        {"msButtSlvL18.png", [] { return faceLeft(18, kSmallSilver); }},
        {"msButtSlvR18.png", [] { return faceRight(18, kSmallSilver); }},
        {"bbbut.bmp", [] { return pictureButton(false); }},
        {"bbbutdn.bmp", [] { return pictureButton(true); }},
        {"Arrowleft.png", [] { return arrowButton(-1); }},
        {"Arrowright.png", [] { return arrowButton(1); }},
        {"IledR0.png", [] { return ovalLed(QColor(0xFF, 0x30, 0x24), 0.0); }},
        {"IledR1.png", [] { return ovalLed(QColor(0xFF, 0x30, 0x24), 1.0); }},
        {"IledR2.png", [] { return ovalLed(QColor(0xFF, 0x30, 0x24), 0.5); }},
        {"IledY0.png", [] { return ovalLed(QColor(0xFF, 0xCC, 0x22), 0.0); }},
        {"IledY1.png", [] { return ovalLed(QColor(0xFF, 0xCC, 0x22), 1.0); }},
        {"IledY2.png", [] { return ovalLed(QColor(0xFF, 0xCC, 0x22), 0.5); }},
        {"LED_Ch0.bmp", [] { return checkLed(16, 12, kWindow, false); }},
        {"LED_Ch1.bmp", [] { return checkLed(16, 12, kWindow, true); }},
        {"msLED_Ch0.bmp", [] { return checkLed(14, 14, kSetupWindow, false); }},
        {"msLED_Ch1.bmp", [] { return checkLed(14, 14, kSetupWindow, true); }},
        {"LED_Rect0.png", [] { return rectLed(false); }},
        {"LED_Rect1.png", [] { return rectLed(true); }},
        {"LabelBoxL.png", [] { return labelBox().copy(0, 0, 200, 18); }},
        {"LabelBoxR.png", [] { return labelBox().copy(214, 0, 14, 18); }},
        {"Left_Hor.png", [] { return scrollArrow(-1, 0); }},
        {"right_Hor.png", [] { return scrollArrow(1, 0); }},
        {"Thumb_Hor.bmp", [] { return scrollThumb(42, 16); }},
        {"Top_Ver.png", [] { return scrollArrow(0, -1); }},
        {"Bottom_Ver.png", [] { return scrollArrow(0, 1); }},
        {"Thumb_Ver.bmp", [] { return scrollThumb(16, 42); }},
        {"Plistrow.bmp", [] { return programGridRow(); }},
        {"ZuLCD_2.bmp", [] { return darkLcd(240, 48); }},
        {"ZuLCD_sm.bmp", [] { return darkLcd(240, 24); }},
        {"SendPh_up.png", [] { return sendArrow(); }},
        {"ZuLCD.png", [] { return panelLcd(); }},
        {"kbdlcdblk.bmp", [] { return keyboardDisplayBlock(); }},
        {"ZuvovDsk_pLogo.png", [] { return desktopLogo(); }},
        {"ZuvovKbd_pLogo.png", [] { return keyboardLogo(); }},
        {"ZOR_Logo_White_p.png", [] { return makerLogo(); }},
        {"Zuvov_x4_Wood_L.png", [] { return wood(true); }},
        {"Zuvov_x4_Wood_R.png", [] { return wood(false); }},
        {"EnvBkNew.png", [] { return graphScreen(200, 58, 25, 41); }},
        {"SeqSuvBack.png", [] { return stepColumn(false); }},
        {"SeqSuvBackCol.png", [] { return stepColumn(true); }},
        {"SeqLedNew.png", [] { return stepLed(); }},
        {"littlbut.png", [] { return stepButton(); }},
        {"SliderVBlue.bmp", [] { return wheelTrack(); }},
        {"ThumbBlue.bmp", [] { return wheelThumb(); }},
        {"RoundT.bmp", [] { return transparencyButton(); }},
        {"OctaveLG127.bmp", [] { return noteStrip(); }},
        {"keyGC.bmp", [] { return stripKey(0); }},
        {"keyGD.bmp", [] { return stripKey(2); }},
        {"keyGB.bmp", [] { return stripKey(4); }},
        {"keyGS.bmp", [] { return stripKey(1); }},
    };
    // The order matters: the position in this table is also the whiteIndex that decides which
    // corners whiteKey clears.
    const char* const whiteNames[] = {"C", "D", "E", "F", "G", "A", "B"};
    for (int i = 0; i < 7; ++i) {
        // The index is captured by value because the lambda runs long after the loop has ended.
        // The letter after the note name is d for the pressed picture and u for the released one.
        list.append({QStringLiteral("key_%1d.png").arg(QLatin1String(whiteNames[i])), [i] { return whiteKey(i, true); }});
        list.append({QStringLiteral("key_%1u.png").arg(QLatin1String(whiteNames[i])), [i] { return whiteKey(i, false); }});
    }
    list.append({"key_Sd.bmp", [] { return blackKey(true); }});
    list.append({"key_Su.bmp", [] { return blackKey(false); }});
    list.append({"morphpic.png", [] { return graphScreen(607, 170, 17, 53); }});
    return list;
}

} // namespace

namespace Pictures {

const QList<Picture>& All()
{
    // The list is built on the first call and lives until the program ends, so the returned
    // reference stays valid. Pictures are not cached: each draw() paints anew.
    static const QList<Picture> list = buildList();
    return list;
}

bool WriteAll(const QString& folder, QStringList& errors)
{
    bool ok = true;
    for (const Picture& picture : All()) {
        const QString path = folder + QLatin1Char('/') + picture.file;
        if (!Artwork::Save(picture.draw(), path)) {
            // A failure does not stop the loop, so one run reports all pictures that could not be
            // saved. The full path is appended, and entries already in errors are kept.
            errors << path;
            ok = false;
        }
    }
    return ok;
}

} // namespace Pictures
