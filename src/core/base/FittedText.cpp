#include "core/base/FittedText.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QStaticText>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace FittedText {

namespace {

// A face the controls ask for: its size in pixels, its weight and the resolution.
struct Face {
    double pixels;
    bool bold;
    int dpi;
    bool operator==(const Face&) const = default;
};

size_t qHash(const Face& f, size_t seed = 0)
{
    return qHashMulti(seed, f.pixels, f.bold, f.dpi);
}

// A font and the resolution it is measured at, the key of the text layouts.
struct Measure {
    QFont font;
    int dpi;
    bool operator==(const Measure&) const = default;
};

size_t qHash(const Measure& m, size_t seed = 0)
{
    return qHashMulti(seed, m.font, m.dpi);
}

int dpiOf(const QPaintDevice& device)
{
    return device.logicalDpiY() > 0 ? device.logicalDpiY() : 72;
}

} // namespace

QFont System(double pixels, bool bold, const QPaintDevice& device)
{
    // The controls ask for the same few faces at every drawing: each is made
    // once, so that the layouts below find the very same font again.
    static QHash<Face, QFont> made;
    const int dpi = dpiOf(device);
    const Face face{pixels > 0 ? pixels : 0, bold, dpi};
    if (const auto found = made.constFind(face); found != made.constEnd())
        return *found;
    static const QFont base = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QFont font = base;
    if (pixels > 0)
        font.setPointSizeF(pixels * 72.0 / dpi);
    font.setBold(bold);
    // Sizes change with every zoom step: the table starts afresh rather than grow.
    if (made.size() >= 1024)
        made.clear();
    made.insert(face, font);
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

// The glyphs of a text as its layout places them, from one font, with the
// columns each may ink: its outline's box and a pixel more each way for the
// smoothing of its edges. A glyph without ink (a blank) spans nothing.
struct Glyphs {
    bool oneFont = false;
    double ascent = 0;
    QGlyphRun run;
    QList<quint32> ids;
    QList<QPointF> places;
    QList<double> inkLeft;
    QList<double> inkRight;
};

// The controls draw the same few hundred captions and values over and over:
// each is laid out once per font and kept, so that a redraw neither measures
// nor shapes it again.
struct Laid {
    QStaticText text;
    double width = 0;
    double ascent = 0;
    QRectF ink;
    // Laid out glyph by glyph the first time a redraw over another text asks.
    std::shared_ptr<const Glyphs> glyphs;
};

Laid& laidOut(const QString& text, const QFont& font, const QPaintDevice& device)
{
    // One table per font and resolution, each keyed by the text itself. A
    // control draws its value and its name in two faces, and the status line
    // in a third: the few tables met last are at hand without hashing a font.
    using Texts = QHash<QString, Laid>;
    static QHash<Measure, std::shared_ptr<Texts>> fonts;
    static int count = 0;
    struct Recent {
        Measure key{QFont(), 0};
        Texts* texts = nullptr;
    };
    static std::array<Recent, 4> recent;
    static size_t next = 0;
    const int dpi = dpiOf(device);
    Texts* table = nullptr;
    for (const Recent& r : recent)
        if (r.texts && r.key.dpi == dpi && r.key.font == font) {
            table = r.texts;
            break;
        }
    if (!table) {
        std::shared_ptr<Texts>& kept = fonts[Measure{font, dpi}];
        if (!kept)
            kept = std::make_shared<Texts>();
        table = kept.get();
        recent[next] = Recent{Measure{font, dpi}, table};
        next = (next + 1) % recent.size();
    }
    Texts& texts = *table;
    auto found = texts.find(text);
    if (found != texts.end())
        return *found;
    // Sizes change with every zoom step: the cache starts afresh rather than grow.
    if (++count > 4096) {
        count = 1;
        fonts.clear();
        recent = {};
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
    laid.ink = metrics.tightBoundingRect(text);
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

double Advance(const QString& text, const QFont& font, const QPaintDevice& device)
{
    if (text.isEmpty())
        return 0;
    return laidOut(text, font, device).width;
}

namespace {

std::shared_ptr<const Glyphs> glyphsOf(const QString& text, const QFont& font, const QPaintDevice& device)
{
    Laid& laid = laidOut(text, font, device);
    if (laid.glyphs)
        return laid.glyphs;
    auto glyphs = std::make_shared<Glyphs>();
    glyphs->ascent = laid.ascent;
    QTextLayout layout(text, font, &device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() == 1) {
        glyphs->oneFont = true;
        glyphs->run = runs.front();
        glyphs->ids = glyphs->run.glyphIndexes();
        glyphs->places = glyphs->run.positions();
        const QRawFont raw = glyphs->run.rawFont();
        for (qsizetype i = 0; i < glyphs->ids.size(); ++i) {
            const QRectF box = raw.boundingRect(glyphs->ids[i]);
            const double x = glyphs->places[i].x();
            const bool inks = !box.isEmpty();
            glyphs->inkLeft << (inks ? x + box.left() - 1 : std::numeric_limits<double>::infinity());
            glyphs->inkRight << (inks ? x + box.right() + 1 : -std::numeric_limits<double>::infinity());
        }
    } else {
        glyphs->oneFont = text.isEmpty();
    }
    laid.glyphs = glyphs;
    return glyphs;
}

} // namespace

double SameUpTo(const QString& shown, const QString& text, const QFont& font, const QPaintDevice& device)
{
    constexpr double everywhere = std::numeric_limits<double>::infinity();
    // Each text's glyphs are held while the other's are laid out.
    const std::shared_ptr<const Glyphs> heldA = glyphsOf(shown, font, device);
    const std::shared_ptr<const Glyphs> heldB = glyphsOf(text, font, device);
    const Glyphs& a = *heldA;
    const Glyphs& b = *heldB;
    if (!a.oneFont || !b.oneFont || (!a.ids.isEmpty() && !b.ids.isEmpty() && a.run.rawFont() != b.run.rawFont()))
        return -everywhere;
    qsizetype first = 0;
    while (first < a.ids.size() && first < b.ids.size() && a.ids[first] == b.ids[first]
           && a.places[first] == b.places[first])
        ++first;
    double same = everywhere;
    for (const Glyphs* g : {&a, &b})
        for (qsizetype i = first; i < g->ids.size(); ++i)
            same = std::min(same, g->inkLeft[i]);
    return same;
}

QRectF Ink(const QString& text, const QFont& font, const QPaintDevice& device)
{
    if (text.isEmpty())
        return QRectF();
    return laidOut(text, font, device).ink;
}

void DrawLeft(QPainter& p, double x, double baseline, const QString& text, double room)
{
    if (text.isEmpty())
        return;
    const Laid& laid = laidOut(text, p.font(), *p.device());
    drawSqueezed(p, x, baseline, laid, Squeeze(laid.width, room));
}

void DrawLeftFrom(QPainter& p, double x, double baseline, const QString& text, double from)
{
    if (text.isEmpty())
        return;
    const std::shared_ptr<const Glyphs> held = glyphsOf(text, p.font(), *p.device());
    const Glyphs& glyphs = *held;
    if (!glyphs.oneFont) {
        DrawLeft(p, x, baseline, text, std::numeric_limits<double>::infinity());
        return;
    }
    qsizetype first = 0;
    while (first < glyphs.ids.size() && glyphs.inkRight[first] < from)
        ++first;
    if (first == glyphs.ids.size())
        return;
    // Placed as DrawLeft places the whole text: by the layout's top left
    // corner, the glyphs at the layout's own places.
    QGlyphRun run = glyphs.run;
    if (first > 0) {
        run.setGlyphIndexes(glyphs.ids.mid(first));
        run.setPositions(glyphs.places.mid(first));
    }
    p.drawGlyphRun(QPointF(x, baseline - glyphs.ascent), run);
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
