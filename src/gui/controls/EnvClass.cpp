#include "controls/EnvClass.h"

#include "app/Declaration_Module.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QRgb kBackground = 0x101318;
constexpr QRgb kGrid = 0x262B33;
constexpr QRgb kLine = 0x59C3FF;
constexpr QRgb kHandle = 0xFFFFFF;

} // namespace

EnvClass::EnvClass(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    Initialize(10, 10, 200, 58);
    PaintMeP();
}

void EnvClass::Initialize(long long left, long long top, long long width, long long height)
{
    ScaleWN = 1.0f;
    Eleft = left;
    ETop = top;
    EWidth = width;
    EHeight = height;
    NumberOfLines = 3;
    MaxX = 127;
    MinY = 0;
    MaxY = 127;
    Scale = float(double(EHeight - 6) / 127.0);
    SLF = QImage(int(EWidth), int(EHeight), QImage::Format_ARGB32_Premultiplied);
    SetValueY(1, 127);
    SetValueX(3, 80);
}

void EnvClass::InitializePar(long long attack, long long decay, long long sustain,
                             long long release)
{
    Par1 = attack;
    Par2 = decay;
    Par3 = sustain;
    Par4 = release;
}

void EnvClass::InitializeNR(long long attack, long long decay, long long sustain,
                            long long release)
{
    NRPN1 = attack;
    NRPN2 = decay;
    NRPN3 = sustain;
    NRPN4 = release;
}

void EnvClass::ScaleMe(float factor)
{
    ScaleWN = factor;
}

void EnvClass::setBounds(long long left, long long top, long long width, long long height)
{
    setGeometry(int(left), int(top), int(width), int(height));
}

void EnvClass::SetValueX(long long point, long long value)
{
    if (point <= 0 || point >= POINTS)
        return;
    ValueX[point] = value;
    for (int i = 1; i <= 10; ++i)
        XX[i] = XX[i - 1] + static_cast<long long>(double(ValueX[i]) * double(Scale));
}

void EnvClass::SetValueY(long long point, long long value)
{
    if (value > MaxY || value < MinY || point < 0 || point >= POINTS)
        return;
    ValueY[point] = value - offset;
    // The sustain stretch ends at the sustain level.
    ValueY[3] = ValueY[2];
    for (int i = 0; i <= 10; ++i)
        YY[i] = static_cast<long long>(double(EHeight - 3) - double(ValueY[i]) * double(Scale));
}

void EnvClass::SetValue(long long type, long long value)
{
    switch (type) {
    case 0:
        SetValueX(1, value);
        break;
    case 1:
        SetValueX(2, value);
        break;
    case 2:
        SetValueY(2, value);
        break;
    case 3:
        SetValueX(4, value);
        break;
    default:
        break;
    }
    PaintMeP();
    reDraw(false);
}

void EnvClass::SetValueS(long long attack, long long decay, long long sustain, long long release)
{
    SetValueX(1, attack);
    SetValueX(2, decay);
    SetValueY(2, sustain);
    SetValueX(4, release);
    PaintMeP();
    reDraw(false);
}

void EnvClass::PaintMeP()
{
    if (SLF.isNull())
        return;
    SLF.fill(QColor::fromRgb(kBackground));
    QPainter p(&SLF);
    p.setPen(QColor::fromRgb(kGrid));
    for (long long y = EHeight - 3; y > 0; y -= 13)
        p.drawLine(0, int(y), int(EWidth), int(y));
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath line{QPointF(double(XX[0]), double(YY[0]))};
    for (long long i = 1; i <= NumberOfLines + 1; ++i)
        line.lineTo(double(XX[i]), double(YY[i]));
    p.setPen(QPen(QColor::fromRgb(kLine), 1.5));
    p.drawPath(line);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(kHandle));
    for (int i : {1, 2, 4})
        p.drawRect(QRectF(double(XX[i]) - 2, double(YY[i]) - 2, 4, 4));
}

void EnvClass::reDraw(bool)
{
    update();
}

void EnvClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Declaration_Module::PanelColor);
    const QRectF target(double(Eleft) * ScaleWN, double(ETop) * ScaleWN,
                        double(EWidth) * ScaleWN, double(EHeight) * ScaleWN);
    p.drawImage(target, SLF);
}
