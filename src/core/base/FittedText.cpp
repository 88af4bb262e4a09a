#include "core/base/FittedText.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QStaticText>
#include <algorithm>
#include <cmath>

namespace FittedText {

QFont System(double pixels, bool bold, const QPaintDevice& device)
{
    static const QFont base = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QFont font = base;
    if (pixels > 0) {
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
    if (!(textWidth > room) || !(textWidth > 0))
        return 1.0;
    // A box with no room still gets a sliver of text rather than a division by zero.
    return std::max(room, 0.0) / textWidth;
}

namespace {

// The controls draw the same few hundred captions and values over and over:
// each is laid out once per font and kept, so that a redraw neither measures
// nor shapes it again.
struct Laid {
    QStaticText text;
    double width = 0;
    double ascent = 0;
};

const Laid& laidOut(const QString& text, const QFont& font, const QPaintDevice& device)
{
    // One table per font and resolution, each keyed by the text itself.
    static QHash<QString, QHash<QString, Laid>> fonts;
    static int count = 0;
    const QString fontKey = font.family() + QLatin1Char('\x1F') + QString::number(font.pointSizeF(), 'g', 10)
                          + QLatin1Char('\x1F') + QString::number(font.weight()) + QLatin1Char('\x1F')
                          + QString::number(font.stretch()) + QLatin1Char('\x1F')
                          + QString::number(device.logicalDpiY());
    QHash<QString, Laid>& texts = fonts[fontKey];
    auto found = texts.constFind(text);
    if (found != texts.constEnd())
        return *found;
    // Sizes change with every zoom step: the cache starts afresh rather than grow.
    if (++count > 4096) {
        count = 1;
        fonts.clear();
        return laidOut(text, font, device);
    }
    Laid laid;
    laid.text.setText(text);
    laid.text.setTextFormat(Qt::PlainText);
    laid.text.setPerformanceHint(QStaticText::AggressiveCaching);
    laid.text.prepare(QTransform(), font);
    const QFontMetricsF metrics(font, &device);
    laid.width = metrics.horizontalAdvance(text);
    laid.ascent = metrics.ascent();
    return *texts.insert(text, laid);
}

void drawSqueezed(QPainter& p, double x, double baseline, const Laid& laid, double factor)
{
    if (!(factor > 0))
        return;
    // A static text is placed by its top-left corner.
    const double ascent = laid.ascent;
    if (factor >= 1.0) {
        p.drawStaticText(QPointF(x, baseline - ascent), laid.text);
        return;
    }
    p.save();
    p.translate(x, baseline);
    p.scale(factor, 1.0);
    p.drawStaticText(QPointF(0, -ascent), laid.text);
    p.restore();
}

} // namespace

void DrawLeft(QPainter& p, double x, double baseline, const QString& text, double room)
{
    if (text.isEmpty())
        return;
    const Laid& laid = laidOut(text, p.font(), *p.device());
    drawSqueezed(p, x, baseline, laid, Squeeze(laid.width, room));
}

void DrawCentred(QPainter& p, double left, double width, double baseline, const QString& text,
                 double room)
{
    if (text.isEmpty())
        return;
    const Laid& laid = laidOut(text, p.font(), *p.device());
    const double w = laid.width;
    const double factor = Squeeze(w, std::min(room, width));
    if (factor >= 1.0) {
        drawSqueezed(p, left + std::trunc((width - w) / 2.0), baseline, laid, 1.0);
        return;
    }
    drawSqueezed(p, left + (width - w * factor) / 2.0, baseline, laid, factor);
}

} // namespace FittedText
