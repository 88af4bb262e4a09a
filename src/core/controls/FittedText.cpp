/*
 * Draws a line of text so that it fits a given room, narrowing the glyphs horizontally when it is
 * too wide and leaving their height alone. The drawing functions measure with the painter's
 * current font on its own device, turn the result into a factor of at most 1, and hand both to one
 * shared routine. The font must therefore be set on the painter before the call.
 */
#include "controls/FittedText.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace FittedText {

// A size of 12 pixels at 96 dpi becomes 12 * 72 / 96 = 9 points; zero or less keeps the system's
// own size.
QFont System(double pixels, bool bold, const QPaintDevice& device)
{
    static const QFont base = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QFont font = base;
    if (pixels > 0) {
        // A device that reports no resolution counts as 72 dpi, so points equal pixels and nothing
        // divides by zero.
        const int dpi = device.logicalDpiY() > 0 ? device.logicalDpiY() : 72;
        font.setPointSizeF(pixels * 72.0 / dpi);
    }
    font.setBold(bold);
    return font;
}

double Width(const QString& text, const QFont& font, const QPaintDevice& device)
{
    return QFontMetricsF(font, &device).horizontalAdvance(text);
}

double Squeeze(double textWidth, double room)
{
    // The negated tests also catch NaN, which then leaves the text unsqueezed. Text 100 wide in a
    // room of 80 passes on and gets 0.8.
    if (!(textWidth > room) || !(textWidth > 0))
        return 1.0;
    // A box with no room still gets a sliver of text rather than a division by zero.
    return std::max(room, 0.0) / textWidth;
}

namespace {

void drawSqueezed(QPainter& p, double x, double baseline, const QString& text, double factor)
{
    if (factor >= 1.0) {
        p.drawText(QPointF(x, baseline), text);
        return;
    }
    if (!(factor > 0))
        return;
    // Moving the origin to the text's start first keeps x itself from being scaled; the restore
    // keeps the squeeze off later drawing.
    p.save();
    p.translate(x, baseline);
    p.scale(factor, 1.0);
    p.drawText(QPointF(0, 0), text);
    p.restore();
}

} // namespace

void DrawLeft(QPainter& p, double x, double baseline, const QString& text, double room)
{
    if (text.isEmpty())
        return;
    const double w = Width(text, p.font(), *p.device());
    drawSqueezed(p, x, baseline, text, Squeeze(w, room));
}

void DrawCentred(QPainter& p, double left, double width, double baseline, const QString& text,
                 double room)
{
    if (text.isEmpty())
        return;
    const double w = Width(text, p.font(), *p.device());
    const double factor = Squeeze(w, std::min(room, width));
    if (factor >= 1.0) {
        // Truncation keeps the offset from left whole: a 41 wide text in a width of 100 starts 29
        // in, not 29.5.
        drawSqueezed(p, left + std::trunc((width - w) / 2.0), baseline, text, 1.0);
        return;
    }
    // The squeezed width is what gets centred: text 200 wide, width 100 and room 90 give 0.45, so
    // 90 is drawn, starting 5 in.
    const double drawn = w * factor;
    drawSqueezed(p, left + (width - drawn) / 2.0, baseline, text, factor);
}

} // namespace FittedText
