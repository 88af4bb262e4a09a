#include "sequencer/SeqClass.h"

#include "dialogs/SplitW.h"
#include "params/ModuleNew.h"
#include "program/CaptionModule.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb kStepBack = 0x1B1F26;
constexpr QRgb kBar = 0x2D8CBA;
constexpr QRgb kButtonDim = 0x009F9F;
constexpr QRgb kButtonBright = 0x00FFFF;
constexpr QRgb kText = 0xFFFFFF;

} // namespace

void SeqClass::InitializeMe()
{
    ScaleWN = 1.0f;
    DrawMode = 0;
    Quantized = false;
    Width = 458;
    Height = 158;
    StepWidth = 28;
    for (int s = 0; s < STEPS; ++s) {
        SliderP[s] = QImage(27, 158, QImage::Format_ARGB32_Premultiplied);
        SliderP[s].fill(Qt::transparent);
    }
}

void SeqClass::ScaleMe(float scale)
{
    ScaleWN = scale;
    Width = static_cast<long long>(458.0 * double(scale));
    Height = static_cast<long long>(158.0 * double(scale));
}

void SeqClass::setBounds(long long left, long long top, long long width, long long height)
{
    Left = left;
    Top = top;
    Width = width;
    Height = height;
    RePaint();
}

void SeqClass::SetValue(long long step, long long value, bool send)
{
    if (step < 0 || step >= STEPS)
        return;
    long long v = value;
    const long long top = SeqIndex == 0 ? 127 : 126;
    if (v > top)
        v = top;
    if (v < 0)
        v = 0;
    if (Quantized)
        v = QuantizeMe(v);
    xValue[step] = v;
    PaintME(step);
    if (send) {
        const long long index = 120 + 16 * SeqIndex + step;
        ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, index, 0, index, xValue[step], true);
    }
}

void SeqClass::SetValueS(const std::array<long long, STEPS>& values, bool send)
{
    // The values may be this track's own: each step reads its value before it is set.
    for (int s = 0; s < STEPS; ++s)
        SetValue(s, values[s], send);
}

long long SeqClass::QuantizeMe(long long value)
{
    return value - value % 2;
}

void SeqClass::PopPianoKey()
{
    if (!KeyMode || CurrentCnt < 0 || CurrentCnt >= STEPS)
        return;
    SplitW::instance().ShowMe(120 + 16 * SeqIndex + CurrentCnt);
}

QString SeqClass::StepText(long long value, bool keyMode)
{
    return keyMode ? CaptionModule::KeyListCap(value) : QString::number(value);
}

void SeqClass::PaintME(long long step)
{
    if (step < 0 || step >= STEPS)
        return;
    const double s = ScaleWN;
    const long long v = xValue[step];
    const int w = int(27.0 * s);
    const int h = int(double(Height) - 5.0 * s);
    SliderLeft[step] = static_cast<long long>(double(StepWidth * step + 5) * s + double(Left));
    SliderTop = static_cast<long long>(3.0 * s + double(Top));
    QImage& picture = SliderP[step];
    picture = QImage(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor::fromRgb(kStepBack));
    QPainter p(&picture);
    QFont font = p.font();
    font.setPixelSize(std::max(1, int(10 * s)));
    p.setFont(font);
    p.setPen(QColor::fromRgb(v < 126 ? kButtonDim : kButtonBright));
    p.drawText(QPointF(int((27 - 18) / 2.0 * s), 10 * s), v == 127 ? QStringLiteral("OFF")
                                                                     : QStringLiteral("RST"));
    if (v >= 126)
        return;
    const double ledTop = std::trunc(s * double(139 - v));
    p.fillRect(QRectF(0, ledTop, w, h - ledTop), QColor::fromRgb(kBar));
    font.setPixelSize(std::max(1, int(9 * s)));
    p.setFont(font);
    p.setPen(QColor::fromRgb(kText));
    const QString text = StepText(v, KeyMode);
    const double tw = p.fontMetrics().horizontalAdvance(text);
    p.drawText(QPointF(std::trunc((27 * s - tw) / 2), ledTop + 11 * s), text);
}

void SeqClass::RePaint()
{
    for (int s = 0; s < STEPS; ++s)
        PaintME(s);
}
