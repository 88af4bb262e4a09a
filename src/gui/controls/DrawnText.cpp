#include "controls/DrawnText.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>

namespace DrawnText {

QFont System(double size, bool bold, const QPaintDevice& device)
{
    static const QFont base = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QFont font = base;
    const int dpi = device.logicalDpiY() > 0 ? device.logicalDpiY() : 72;
    font.setPointSizeF(size > 0 ? size * 72.0 / dpi : 0.01);
    font.setBold(bold);
    return font;
}

double Width(const QString& text, const QFont& font, const QPaintDevice& device)
{
    return QFontMetricsF(font, &device).horizontalAdvance(text);
}

} // namespace DrawnText
