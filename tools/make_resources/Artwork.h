#pragma once
// Drawing helpers shared by the generated pictures: the palette of the dark
// panel look, deterministic noise, fonts, and the few shapes that recur (knob,
// LED, bevelled faces, word marks).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace Artwork {

// The palette.
inline const QColor kPanel(0x2A, 0x2C, 0x30);       // editor panels and controls
inline const QColor kGround(0x1B, 0x1C, 0x1F);      // between the panel's sections
inline const QColor kOrange(0xF0, 0x8A, 0x24);      // accent
inline const QColor kCyan(0x5E, 0xC8, 0xFF);        // secondary accent
inline const QColor kWindow(0x28, 0x28, 0x28);      // behind the LED check boxes
inline const QColor kSetupWindow(0x41, 0x41, 0x41); // behind the MIDI setup check box
inline const QColor kPianoWindow(0x29, 0x29, 0x29); // behind the virtual piano's controls
inline const QColor kAboutWindow(0x07, 0x11, 0x34); // behind the about window's button

// A new picture, every pixel transparent (or filled with the colour).
QImage NewImage(int width, int height, const QColor& fill = Qt::transparent);
// A painter with antialiasing switched on.
void Smooth(QPainter& p);

QColor Mix(const QColor& a, const QColor& b, double t);
QColor Lighter(const QColor& c, int amount); // adds amount to each channel

// Deterministic pseudo-random numbers in [0, 1).
class Random {
public:
    explicit Random(quint32 seed) : m_state(seed ? seed : 0x9E3779B9u) {}
    double next();

private:
    quint32 m_state;
};
// Smooth value noise in [0, 1) at a point, repeatable for a seed.
double ValueNoise(double x, double y, quint32 seed);
// Adds brightness noise of the given amplitude (in colour steps) to every opaque pixel.
void AddGrain(QImage& image, quint32 seed, int amplitude);

// The sans-serif family we draw every text with; pixel sizes.
QFont Sans(double pixelSize, int weight = QFont::Normal, int stretch = QFont::Unstretched);
// Draws text with extra spacing between letters, its left edge at x and baseline at y.
void SpacedText(QPainter& p, double x, double y, const QString& text, double spacing);
// The width that SpacedText would take.
double SpacedWidth(const QFont& font, const QString& text, double spacing);

// A face with rounded corners and a vertical gradient, framed by a one-pixel border.
void Face(QPainter& p, const QRectF& r, double radius, const QColor& top, const QColor& bottom,
          const QColor& border, double highlight = 0.35);

// One frame of the knob: body of the given radius around c, pointer at the angle
// (degrees, 0 straight up, positive clockwise), the scale from -145 to +145
// degrees and the travelled part of it lit from -145 to the angle.
void Knob(QPainter& p, QPointF c, double radius, double angle);

// A round LED of the given colour, dark or lit, in the rectangle.
void RoundLed(QPainter& p, const QRectF& r, const QColor& colour, double glow);

// The maker's mark: a knob-like ring open at the bottom with its pointer,
// centred at c, and the letters "ZOR" starting at textX on the baseline.
void MakerMark(QPainter& p, QPointF c, double radius, double penWidth, const QColor& ink,
               double fontSize, double textX, double baseline, double spacing);

// Saves as PNG or, for names ending in ".bmp", as a 24-bit BMP; false on failure.
bool Save(const QImage& image, const QString& path);

} // namespace Artwork
