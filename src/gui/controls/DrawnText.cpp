#include "controls/DrawnText.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>

#include <map>
#include <tuple>

namespace DrawnText {

namespace {
constexpr size_t kMaxKeptFonts = 64;
} // namespace

QFont System(double size, bool bold, const QPaintDevice& device)
{
    // One font per size, weight and resolution for the whole run, handed out
    // as shared copies. A font made anew at each paint holds nothing between
    // paints, so what the font database found for it may be dropped and looked
    // up again; a kept one holds it from its first use on. Never destroyed, so
    // that no font outlives the font database at exit; sizes past the first
    // few dozen (a window zoomed through many scales) are made anew as before.
    static auto* const kept = new std::map<std::tuple<double, bool, int>, QFont>;
    const int dpi = device.logicalDpiY() > 0 ? device.logicalDpiY() : 72;
    const auto key = std::make_tuple(size, bold, dpi);
    if (auto it = kept->find(key); it != kept->end())
        return it->second;
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(size > 0 ? size * 72.0 / dpi : 0.01);
    font.setBold(bold);
    if (kept->size() < kMaxKeptFonts) {
        QFontMetricsF(font).height(); // found once, and held
        kept->emplace(key, font);
    }
    return font;
}

double Width(const QString& text, const QFont& font, const QPaintDevice& device)
{
    return QFontMetricsF(font, &device).horizontalAdvance(text);
}

} // namespace DrawnText
