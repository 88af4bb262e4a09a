/*
 * Paints a scroll bar and turns presses, drags and wheel notches into positions. The mouse methods
 * end in SetPosition, directly or through Increase, and it repaints, raises Changed and scrolls
 * the tied list. The vertical painting, the hit test and the drag share step(), the pixels per
 * position, so a change to the geometry has to reach all of them and the horizontal painting,
 * which works out the same ratio itself.
 */
#include "controls/LscrollClass.h"

#include "controls/rev_Module.h"
#include "core/app/BundleItems.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

using ControlSupport::Trunc;

namespace {
constexpr QRgb TRACK = 0xFF808080;
constexpr QRgb TRACK_FRAME = 0xFF616161;
constexpr QRgb CAPTION = 0xFFFFFFFF;
} // namespace

LscrollClass::LscrollClass(QWidget* parent)
    : DrawnControl(parent)
{
}

float LscrollClass::step(long long length) const
{
    if (Max <= 0)
        return 0.0f;
    // 74 is two arrows of 16 and the thumb of 42: a bar 174 long with Max 100 moves its thumb 1
    // pixel per position.
    return float(double(length - 74) / double(Max));
}

long long LscrollClass::CalculateTop() const
{
    const float s = step(vertical() ? height() : width());
    // The 16 skips the first arrow, giving the thumb's start in the bar's own coordinates: Value
    // 50 at 1 pixel per position gives 66.
    return Trunc(double(Value) * double(s) + 16.0);
}

// ---------------------------------------------------------------------------
// Position and range

void LscrollClass::SetPosition(long long position, bool redraw)
{
    // When MovePosition returns false, nothing is repainted, signalled or scrolled.
    if (!ControlSupport::MovePosition(Value, position, Max))
        return;
    if (redraw)
        reDraw(false);
    // Directly connected receivers run before the tied list has scrolled.
    emit Changed();
    if (LSB) {
        SetMax(redraw);
        LSB->SetScrollPosition(Value);
    }
}

void LscrollClass::Increase(long long delta)
{
    // A step past an end lands on that end: from 95 with Max 100, a step of 10 goes to 100.
    const long long n = Value + delta;
    if (n < 0)
        SetPosition(0, true);
    else if (n > Max)
        SetPosition(Max, true);
    else
        SetPosition(n, true);
}

void LscrollClass::SetMax(bool redraw)
{
    if (LSB) {
        const long long count = LSB->RowCount();
        Max = count - 1;
        // A list whose rows take no height shows them all: the bar hides and
        // its range is empty.
        const long long rowHeight = LSB->DefaultRowHeight();
        // For 30 rows of height 22 in a list 220 high, rows is 10, the bar shows since 29 >= 10,
        // and Max becomes 29 - 10 + 2 = 21. With 10 rows, 9 >= 10 fails and the bar hides.
        const long long rows = rowHeight > 0 ? Trunc(double(LSB->height()) / double(rowHeight)) : count + 1;
        setVisible(Max >= rows);
        Max = Max - rows + 2;
        resize(width(), LSB->height());
    }
    if (redraw)
        reDraw(false);
}

// ---------------------------------------------------------------------------
// Painting

QImage LscrollClass::f_Scroll_Ver()
{
    long long h = height() - 32;
    if (h < 0)
        h = 10;
    // A bar exactly 32 long has no track to draw.
    QImage track = ControlSupport::NewPicture(16, h);
    if (track.isNull())
        return track;
    track.fill(QColor::fromRgb(TRACK));
    QPainter g(&track);
    // Counted from the track's start, without the 16 of CalculateTop, because Paint_Me places the
    // whole track 16 down.
    const long long offset = Trunc(double(Value) * double(step(height())));
    ControlSupport::DrawPicture(g, QPointF(0, double(offset)), Thumb_Ver());
    return track;
}

QImage LscrollClass::f_Scroll_Hor()
{
    long long w = width() - 32;
    if (w < 1)
        w = 1;
    // w has already lost the two arrows, so w - 42 equals the width less 74, as in step().
    const float s = Max <= 0 ? 0.0f : float(double(w - 42) / double(Max));
    const long long offset = Trunc(double(Value) * double(s));
    QImage track = ControlSupport::NewPicture(w, 16);
    if (track.isNull())
        return track;
    track.fill(QColor::fromRgb(TRACK));
    QPainter g(&track);
    g.setPen(QColor::fromRgb(TRACK_FRAME));
    g.drawRect(QRect(0, 0, int(w) - 1, 15));
    ControlSupport::DrawPicture(g, QPointF(double(offset), 0), Thumb_Hor());
    g.setPen(QColor::fromRgb(CAPTION));
    const QFont font = ControlSupport::SystemFont(11);
    g.setFont(font);
    const QString caption = GetCaption ? GetCaption() : QString();
    if (!caption.isEmpty()) {
        // Centres the caption on the thumb: a text 20 wide starts 11 in from the thumb's left
        // edge.
        const long long x = offset + Trunc((42.0 - ControlSupport::TextWidth(font, caption)) / 2.0);
        g.drawText(QPointF(double(x), 12.0), caption);
    }
    return track;
}

void LscrollClass::Paint_Me(QPainter& g)
{
    if (vertical())
        rev_Module::draw_picture(g, f_Scroll_Ver(), 0, 16);
    else
        rev_Module::draw_picture(g, f_Scroll_Hor(), 16, 0);
}

void LscrollClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    if (vertical()) {
        ControlSupport::DrawPicture(g, QPointF(0, 0), Top_Ver());
        ControlSupport::DrawPicture(g, QPointF(0, height() - 16), Bottom_Ver());
    } else {
        ControlSupport::DrawPicture(g, QPointF(0, 0), Left_Hor());
        ControlSupport::DrawPicture(g, QPointF(width() - 16, 0), right_Hor());
    }
    Paint_Me(g);
}

// ---------------------------------------------------------------------------
// Mouse and wheel

bool LscrollClass::Mouse_Down(long long x, long long y)
{
    // The list may have changed since the last call, so range and height are taken again before
    // the press is compared with the thumb.
    if (LSB)
        SetMax(true);
    const long long top = CalculateTop();
    const bool v = vertical();
    const long long pos = v ? y : x;
    // The arrow zones are as long as the bar is broad. A vertical arrow moves by LargeChange, a
    // horizontal one by 1.
    if (v ? y < width() : x < height()) {
        Increase(v ? -LargeChange : -1);
        return false;
    }
    if (v ? y > height() - width() : x > width() - height()) {
        Increase(v ? LargeChange : 1);
        return false;
    }
    // Beside the thumb a press pages towards the pointer. With the thumb at 66, 60 pages back, 109
    // pages on, and 66 to 108 takes hold of it.
    if (pos < top) {
        Increase(-LargeChange);
        return false;
    }
    if (pos > top + THUMB) {
        Increase(LargeChange);
        return false;
    }
    // Only this result lets mouseMoveEvent drag.
    return true;
}

void LscrollClass::Mouse_Drag(long long x, long long y)
{
    const float s = step(vertical() ? height() : width());
    // A track too short to travel on moves nothing.
    if (s == 0.0f)
        return;
    // Takes off the arrow (16) and half the thumb (21), so the thumb's middle follows the pointer:
    // at 1 pixel per position, 87 gives position 50.
    const float q = float((vertical() ? y : x) - 21 - 16);
    const float position = float(double(q) / double(s));
    SetPosition(Trunc(double(position)), true);
}

bool LscrollClass::Mouse_Wheel(long long, long long deltaY)
{
    if (deltaY < 0)
        Increase(1);
    else if (deltaY > 0)
        Increase(-1);
    return false;
}

void LscrollClass::mousePressEvent(QMouseEvent* event)
{
    if (!ControlSupport::LeftOrContextual(*event))
        return;
    const QPoint p = event->position().toPoint();
    pressTaken_ = Mouse_Down(p.x(), p.y());
}

void LscrollClass::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressTaken_ || event->buttons() == Qt::NoButton)
        return;
    const QPoint p = event->position().toPoint();
    Mouse_Drag(p.x(), p.y());
}

void LscrollClass::mouseReleaseEvent(QMouseEvent*)
{
    pressTaken_ = false;
}

void LscrollClass::wheelEvent(QWheelEvent* event)
{
    const int notches = wheel_.add(*event);
    for (int i = 0; i < std::abs(notches); ++i)
        Mouse_Wheel(0, notches > 0 ? 1 : -1);
    // Never reported as handled: the parent may use it too.
    event->ignore();
}
