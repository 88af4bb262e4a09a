#pragma once
// One line of text in a box of fixed width, as every drawn control writes its
// captions and values. The layouts were drawn for a narrow face; the
// platform's interface font is often wider. A text that fits is drawn as
// given; one that does not is drawn narrower (squeezed horizontally to the
// room it has), never clipped and never moved: a centred text keeps its
// centre, a left-aligned one its left end.
//
// Sizes are the layouts' points on a 72-dpi screen, so a size is that many
// pixels whatever the device's resolution.

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace FittedText {

// The platform's interface font ("System") at a size in pixels (fractions
// kept), bold or not. A size of 0 or less gives the platform's default size.
QFont System(double pixels, bool bold, const QPaintDevice& device);

// The width of the text in the font on the device, in pixels with fractions.
double Width(const QString& text, const QFont& font, const QPaintDevice& device);

// The rectangle the text's ink covers when it is drawn as given with its
// left end at 0 and its baseline at 0. Squeezing narrows it, never raises
// or lowers it.
QRectF Ink(const QString& text, const QFont& font, const QPaintDevice& device);

// The width of the text as DrawLeft and DrawCentred lay it out, before any
// squeeze; kept with the text's layout.
double Advance(const QString& text, const QFont& font, const QPaintDevice& device);

// For a picture that draws a new text over the one it shows, both as DrawLeft
// places them unsqueezed at the same point: the distance from that point
// left of which both texts draw the very same pixels. Their glyphs are
// compared as laid out: from the first that differs in glyph or place, in
// either text, every glyph may ink from its ink's left edge on. Minus
// infinity where a text takes its glyphs from more than one font (nothing is
// known then), infinity where both draw the same glyphs at the same places.
// The glyphs are kept with the texts' layouts.
double SameUpTo(const QString& shown, const QString& text, const QFont& font, const QPaintDevice& device);

// The horizontal factor (at most 1) that makes a text of this width fit the room.
double Squeeze(double textWidth, double room);

// Draws the text in the painter's font and pen with its left end at x and
// its baseline at y, squeezed to the room when it is wider.
void DrawLeft(QPainter& p, double x, double baseline, const QString& text, double room);

// Draws of the text, as DrawLeft places it unsqueezed, the glyphs from the
// first whose ink reaches the distance from x on: the pixels DrawLeft would
// give from there on, once the caller has cleared them and clips the rest.
void DrawLeftFrom(QPainter& p, double x, double baseline, const QString& text, double from);

// Draws the text centred in the box that starts at left and is width wide:
// its left end at left + truncate((width - text width) / 2). A text wider than
// the room is squeezed to the room, centred on the same point.
void DrawCentred(QPainter& p, double left, double width, double baseline, const QString& text,
                 double room);

} // namespace FittedText
