#include "controls/ControlSupport.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QWheelEvent>
#include <cmath>

namespace ControlSupport {

namespace {
constexpr qsizetype kMaxKeptFonts = 64;
} // namespace

QFont SystemFont(int pixelSize, bool bold)
{
    // One font per size and weight for the whole run, handed out as shared
    // copies. A font made anew at each paint holds nothing between paints, so
    // what the font database found for it may be dropped and looked up again;
    // a kept one holds it from its first use on. Never destroyed, so that no
    // font outlives the font database at exit; sizes past the first few dozen
    // (a window zoomed through many scales) are made anew as before.
    static auto* const kept = new QHash<int, QFont>;
    const int size = pixelSize > 0 ? pixelSize : 1;
    const int key = size * 2 + (bold ? 1 : 0);
    if (auto it = kept->constFind(key); it != kept->constEnd())
        return *it;
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(size);
    font.setBold(bold);
    if (kept->size() < kMaxKeptFonts) {
        QFontMetricsF(font).height(); // found once, and held
        kept->insert(key, font);
    }
    return font;
}

double TextWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

long long Trunc(double value)
{
    constexpr double bound = 1e12;
    if (std::isnan(value))
        return 0;
    if (value > bound)
        return (long long)bound;
    if (value < -bound)
        return -(long long)bound;
    return (long long)std::trunc(value);
}

QImage NewPicture(long long width, long long height)
{
    if (width <= 0 || height <= 0 || width > 100000 || height > 100000)
        return QImage();
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void DrawPicture(QPainter& g, const QPointF& at, const QImage& picture)
{
    if (!picture.isNull())
        g.drawImage(at, picture);
}

void TakeLayoutOf(QImage& opaque, const QPainter& onto)
{
    auto plain32 = [](QImage::Format format) {
        return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
    };
    const QPaintDevice* device = onto.paintEngine() ? onto.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return;
    const QImage::Format layout = static_cast<const QImage*>(device)->format();
    if (layout != opaque.format() && plain32(layout) && plain32(opaque.format()))
        opaque.reinterpretAsFormat(layout);
}

bool MovePosition(long long& value, long long position, long long max)
{
    if (position == value)
        return false;
    if (position < 0)
        position = 0;
    if (position > max)
        position = max;
    if (position == value)
        return false;
    value = position;
    return true;
}

bool LeftOrContextual(const QMouseEvent& event)
{
    return event.button() == Qt::LeftButton || event.button() == Qt::RightButton;
}

bool HeldPress::press(QMouseEvent& event)
{
    if (buttons_ == Buttons::Left && event.button() != Qt::LeftButton) {
        event.ignore();
        return false;
    }
    if (buttons_ == Buttons::LeftOrContextual && !LeftOrContextual(event))
        return false;
    held_ = true;
    return true;
}

bool HeldPress::release(const QMouseEvent& event)
{
    if (!held_ || (buttons_ == Buttons::Left && event.button() != Qt::LeftButton))
        return false;
    held_ = false;
    return true;
}

int WheelNotches::add(const QWheelEvent& event)
{
    rest_ -= event.angleDelta().y();
    const int notches = rest_ / 120; // toward zero: what is left keeps its sign
    rest_ -= notches * 120;
    return notches;
}

} // namespace ControlSupport
