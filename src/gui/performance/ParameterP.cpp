/*
 * Shows a vertical slider and turns drags into values, with Max at the top. Range_, the change of
 * value per pixel, links both directions: ValueAt multiplies by it and paintEvent divides by it.
 * Only a drag raises ValueChanged; a SetValue call from outside changes the display silently.
 */
#include "performance/ParameterP.h"

#include "core/app/BundleItems.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include <cmath>

ParameterP::ParameterP(long long kind, long long min, long long max, QWidget* parent)
    : QWidget(parent)
    , Min(min)
    , Max(max)
    , CntType(kind)
{
    setFocusPolicy(Qt::NoFocus);
    // The control takes the size of its track.
    const QImage track = SliderVBlue();
    if (!track.isNull())
        setFixedSize(track.size());
    // Differs from every value SetValue shows (0 and up), so the first one always counts as new.
    mValue_ = -99;
    Value = Min;
    // Needs the fixed size set above, since the thumb's travel is taken from height().
    SetMinMax(min, max);
}

void ParameterP::SetMinMax(long long min, long long max)
{
    Min = min;
    Max = max;
    const int travel = height() - ThumbBlue().height();
    // A track no taller than the thumb leaves no travel: the wheel then holds
    // its value wherever the pointer is.
    Range_ = travel > 0 ? float(double(Max - Min) / double(travel)) : 0.0f;
    if (CntType == KIND_CENTRED_WHEEL)
        SetValue(64);
}

void ParameterP::SetValue(long long v)
{
    Value = v;
    if (v >= 0 && v != mValue_) {
        mValue_ = v;
        update();
    }
}

// With 0 to 127 over 100 pixels of travel, Range_ is 1.27: y 60 gives t 50, f 63 and value 64, and
// y 10 or less gives 127. Min must not exceed Max, or std::clamp is undefined.
long long ParameterP::ValueAt(long long y) const
{
    const long long t = std::max<long long>(y - 10, 0);
    const long long f = static_cast<long long>(std::floor(double(t) * double(Range_)));
    return std::clamp(Max + Min - f, Min, Max);
}

void ParameterP::drag(long long y)
{
    const long long v = ValueAt(y);
    if (v == mValue_)
        return;
    SetValue(v);
    emit ValueChanged(this);
}

void ParameterP::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(QPoint(0, 0), SliderVBlue());
    if (Range_ > 0.0f)
        p.drawImage(QPointF(4.0, double(Max - Value) / double(Range_)), ThumbBlue());
}

void ParameterP::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void ParameterP::mouseMoveEvent(QMouseEvent* event)
{
    if (pressed_)
        drag(static_cast<long long>(event->position().y()));
}

void ParameterP::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    emit Released(this);
}
