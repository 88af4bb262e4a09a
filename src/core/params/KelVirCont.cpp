#include "core/params/KelVirCont.h"

#include "core/app/BundleItems.h"
#include "core/app/Declaration_Module.h"
#include "core/app/Pref_Module.h"
#include "core/base/FittedText.h"
#include "core/params/ModuleNew.h"
#include "core/program/CaptionModule.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr QRgb kValueBoxTextColor = 0xB7E6FF;
constexpr QRgb kTextColor = 0xFFFFFF;
// Plain stand-ins for pictures that could not be loaded.
constexpr QRgb kFallbackBoxColor = 0x15171A;
constexpr QRgb kFallbackLedOff = 0x3A1010;
constexpr QRgb kFallbackLedOn = 0xE02828;
constexpr QRgb kFallbackKnobBody = 0x1A1B1E;
constexpr QRgb kFallbackKnobRim = 0x8A8D93;

QImage newPicture(long long width, long long height)
{
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull())
        image.fill(Qt::transparent);
    return image;
}

// Text of the controls: the platform's interface font ("System") at the
// layout's size in pixels.
QFont systemFont(double pixels, const QPaintDevice& device)
{
    return FittedText::System(pixels, false, device);
}

// Draws one line of text centred on the control's unscaled width: its left end
// at truncate((mWidth x scale - text width) / 2), its baseline at the given y.
// A text wider than the room is drawn narrower on the same centre.
void drawCentred(QPainter& p, const QImage& device, const QString& text, double size,
                 QRgb color, float mWidth, float scale, double baseline, double room)
{
    p.setFont(systemFont(size, device));
    p.setPen(QColor::fromRgb(color));
    const float scaledWidth = mWidth * scale;
    FittedText::DrawCentred(p, 0.0, double(scaledWidth), baseline, text, room);
}

void drawPicture(QPainter& p, const QImage& picture, const QRectF& target, const QRectF& source,
                 QRgb fallback)
{
    if (picture.isNull())
        p.fillRect(target, QColor::fromRgb(fallback));
    else
        p.drawImage(target, picture, source);
}

// The knob film as every knob at its designed size shows it: each frame
// already over the panel colour it is drawn on, made once per film and colour.
// A frame copied from it gives the very pixels the film's frame blended over a
// ground of that colour gives, without blending them at every drawing.
const QImage& filmOnGround(const QImage& film, const QColor& ground)
{
    static QImage made;
    static qint64 madeFrom = 0;
    static QRgb madeOn = 0;
    const QRgb on = ground.rgba();
    if (made.isNull() || madeFrom != film.cacheKey() || madeOn != on) {
        made = QImage(film.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&made);
        p.fillRect(made.rect(), ground);
        p.drawImage(QPoint(0, 0), film);
        p.end();
        madeFrom = film.cacheKey();
        madeOn = on;
    }
    return made;
}

// A plain knob for a missing film: a disc with a pointer at the frame's angle
// (the film turns 4.9 degrees a frame, clockwise from 35 degrees past straight down).
void drawFallbackKnob(QPainter& p, const QRectF& target, long long frame)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = target.adjusted(target.width() * 0.12, target.height() * 0.12,
                                        -target.width() * 0.12, -target.height() * 0.12);
    p.setPen(QPen(QColor::fromRgb(kFallbackKnobRim), std::max(1.0, target.width() / 24)));
    p.setBrush(QColor::fromRgb(kFallbackKnobBody));
    p.drawEllipse(disc);
    const double angle = (35.0 + 4.9 * double(frame)) * M_PI / 180.0;
    const QPointF c = disc.center();
    const double r = disc.width() / 2 * 0.85;
    p.setPen(QPen(QColor::fromRgb(kTextColor), std::max(1.0, target.width() / 16)));
    p.drawLine(c, c + QPointF(-std::sin(angle) * r, std::cos(angle) * r));
    p.restore();
}

} // namespace

// ---- Set-up -----------------------------------------------------------------

void KelVirCont::InitializeMe(long long index, const QString& caption, long long left,
                              long long top, long long width, long long height, long long min,
                              long long max, long long kind, long long param, long long labWidth,
                              long long group)
{
    ScaleWN = 1.0f;
    xValue = -1;
    Group = group;
    LedRdImageON = IledR11();
    LedRdImageOFF = IledR01();
    LedRdImageDN = IledR21();
    Width = width;
    Height = height;
    ImageX = newPicture(Width, Height);
    Left = left;
    // The tables give the top 16 pixels lower than the control keeps it.
    Top = top - 16;
    xIndex = index;
    Caption = caption;
    Min = min;
    Max = max;
    CntType = kind;
    Param = param;
    LabWidth = labWidth;
    xValue = 0;
    LedType = 1;
    mLeft = float(Left);
    mTop = float(Top);
    mWidth = float(Width);
    mHeight = float(Height);
    switch (CntType) {
    case KIND_KNOB:
        KnobIndex = 0;
        Range = Max - Min;
        break;
    case KIND_LATCH:
        KnobIndex = 2;
        break;
    case KIND_SLIDER:
        ThumbSize = 31;
        SliderZone = Height;
        Range = static_cast<long long>(double(Max - Min) / 61.0);
        MoveSlider(Min);
        break;
    default:
        break;
    }
}

void KelVirCont::InitializePAR(long long index, const QString& caption, long long min,
                               long long max, long long group)
{
    xValue = -1;
    Group = group;
    xIndex = index;
    Caption = caption;
    Min = min;
    Max = max;
}

void KelVirCont::ScaleMe(float factor)
{
    ScaleWN = factor;
    const float l = factor * mLeft;
    const float t = factor * mTop;
    const float w = factor * mWidth;
    const float h = factor * mHeight;
    Left = static_cast<long long>(l);
    Top = static_cast<long long>(t);
    Width = static_cast<long long>(w);
    Height = static_cast<long long>(h);
    if (Width <= 0 || Height <= 0) {
        ImageX = newPicture(1, 1);
        return;
    }
    ImageX = newPicture(Width, Height);
    Paint();
}

// ---- Values -----------------------------------------------------------------

long long KelVirCont::clamp(long long value) const
{
    long long v = value;
    if (v > Max)
        v = Max;
    if (v < Min)
        v = Min;
    return v;
}

void KelVirCont::holdValue(long long value)
{
    xValue = value;
    if (CntType == KIND_KNOB)
        KnobIndex = GetValueK(value);
    else if (CntType == KIND_SLIDER)
        MoveSlider(value);
}

void KelVirCont::setValue(long long value, bool send)
{
    holdValue(clamp(value));
    // The caption and the change carry the value as given, not the clamped one.
    xCaption = CaptionModule::SndValDes(Param, value);
    Paint();
    if (send)
        ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, xIndex, Param, NRPN, value, true);
}

void KelVirCont::ValueChanged(long long value, const QString& caption)
{
    const long long v = clamp(value);
    if (v == xValue)
        return;
    holdValue(v);
    xCaption = caption;
    PaintCnt();
}

void KelVirCont::ValueChanging(long long value, const QString& caption)
{
    holdValue(clamp(value));
    xCaption = caption;
}

void KelVirCont::Send_Change()
{
    chValue = clamp(chValue);
    if (chValue != xValue) {
        CallType = Request::ValueSent;
        ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, xIndex, Param, NRPN, chValue, true);
    }
}

void KelVirCont::MoveSlider(long long value)
{
    // A slider spanning fewer than 61 values has no step per pixel: its thumb
    // stays at the top rather than dividing by zero.
    if (Range == 0) {
        ThumbPosition = 1;
        return;
    }
    ThumbPosition = static_cast<long long>(double(Max - value) / double(Range) + 1.0);
}

// ---- Input ------------------------------------------------------------------

void KelVirCont::toggle()
{
    chValue = xValue == 0 ? 1 : 0;
    Send_Change();
}

bool KelVirCont::MouseDown(long long x, long long y)
{
    X_onMouseDown = x;
    Y_onMouseDown = y;
    switch (CntType) {
    case KIND_VALUE_BOX:
        if (double(y) < 18.0 * ScaleWN) {
            DownOn = true;
            return true;
        }
        return false;
    case KIND_KNOB:
    case KIND_SLIDER:
        DragOn = true;
        bValue = xValue;
        return true;
    case KIND_LATCH:
        DragOn = true;
        bValue = xValue;
        return false;
    case KIND_TOGGLE:
        toggle();
        return false;
    case KIND_LED:
        if (double(x) < 25.0 * ScaleWN)
            toggle();
        return false;
    case KIND_LED_CENTRED: {
        // The span in which the LED is drawn.
        const double led = 20.0 * ScaleWN;
        const double f = (double(Width) - led) / 2.0;
        if (f < double(x) && double(x) < f + led)
            toggle();
        return false;
    }
    default:
        return false;
    }
}

void KelVirCont::MouseDrag(long long x, long long y)
{
    if (!DragOn)
        return;
    if (CntType == KIND_KNOB) {
        const long long d = Max < 15 ? 15 : 1;
        switch (Pref_Module::Pref_Control[1]) {
        case 0: {
            const long long p = static_cast<long long>(double(Width) / 2.0);
            // On the pivot itself the pointer has no angle: the step changes nothing.
            if (x == p && y == p)
                return;
            long long v = Min + KnobImg_Turn(x, y, p);
            if (v > Max)
                v = Max;
            if (v < Min)
                v = Min;
            if (v != chValue) {
                chValue = v;
                Send_Change();
            }
            break;
        }
        case 1:
            chValue = bValue - static_cast<long long>(double(y - Y_onMouseDown) / double(d));
            Send_Change();
            break;
        case 2:
            chValue = bValue - static_cast<long long>(double(y - Y_onMouseDown) / double(d))
                      + static_cast<long long>(double(x - X_onMouseDown) / double(d));
            Send_Change();
            break;
        default:
            break;
        }
    } else if (CntType == KIND_SLIDER) {
        chValue = GetValueV(y);
        Send_Change();
    }
}

void KelVirCont::MouseUp(long long, long long y)
{
    if (CntType == KIND_VALUE_BOX && DownOn && double(y) < 18.0 * ScaleWN) {
        CallType = Request::PopUpAsked;
        // The pop-up built from the value texts lists the values 0 to Max.
        ModuleNew::SendParamChange(ModuleNew::ChangeKind::PopUp, xIndex, Param, NRPN, Max, true);
    }
    DragOn = false;
    DownOn = false;
}

bool KelVirCont::MouseWheel(long long delta)
{
    // The step may be any number; values stay far inside the 64-bit range, so
    // bounding both by half of it keeps the sum exact wherever it matters.
    constexpr long long half = std::numeric_limits<long long>::max() / 2;
    const long long step = std::clamp(Pref_Module::Pref_Control[0], -half, half);
    const long long value = std::clamp(xValue, -half, half);
    if (delta < 0) {
        chValue = value - step;
        Send_Change();
    } else if (delta > 0) {
        chValue = value + step;
        Send_Change();
    }
    return false;
}

void KelVirCont::MouseEnter()
{
    CallType = Request::Entered;
}

void KelVirCont::MouseExit()
{
    CallType = Request::Left;
}

long long KelVirCont::KnobImg_Turn(long long x, long long y, long long p) const
{
    // The pointer's angle around (p, p), clockwise from straight down.
    const double t = std::atan(double(x - p) / double(y - p));
    float a = float(t * 57.295828);
    if (x > p) {
        if (y < p)
            a = 180 - a;
        else if (y == p)
            a = 270;
        else
            a = (90 - a) + 270;
    } else if (x == p) {
        if (y < p)
            a = 180;
        else
            a = 0; // below the pivot, and the pivot itself
    } else {
        if (y > p)
            a = -a;
        else if (y < p)
            a = (90 - a) + 90;
        else
            a = 90;
    }
    // 290 degrees of travel from 35 (lower left) through the top to 325.
    a = a - 35;
    if (a < 0)
        a = 0;
    if (a > 290)
        a = 290;
    const float k = float(double(Max - Min) / 290.0);
    const float offset = k * a;
    return static_cast<long long>(offset);
}

long long KelVirCont::GetValueV(long long y) const
{
    return Max - static_cast<long long>(double(y) - double(ThumbSize) / 2.0) * Range;
}

// ---- Drawing ----------------------------------------------------------------

namespace {

// The LED a switch shows for its value: -1 none, 0 off, 1 on.
int ledState(long long ledType, long long value)
{
    if (ledType != 1)
        return -1;
    if (value == 0)
        return 0;
    if (value == 1 || value == 2)
        return 1;
    return -1;
}

// The rows a line of text inks, across the whole width, and the margin more
// each way.
QRectF textRows(const QString& text, double size, double baseline, double width, double margin,
                const QPaintDevice& device)
{
    const QRectF ink = FittedText::Ink(text, systemFont(size, device), device);
    if (ink.isEmpty())
        return QRectF();
    return QRectF(0, baseline + ink.top() - margin, width, ink.height() + 2 * margin);
}

// What a new value clears and draws again: its text's rows and two pixels
// more each way.
constexpr double kValueMargin = 2;

// The baseline of a centred name, in unscaled pixels; 0 for a kind that
// writes its name elsewhere or not at all.
double centredNameBaseline(long long kind)
{
    switch (kind) {
    case KelVirCont::KIND_VALUE_BOX:
        return 30;
    case KelVirCont::KIND_LED_CENTRED:
        return 28;
    case KelVirCont::KIND_KNOB:
        return 58;
    default:
        return 0;
    }
}

QRect pixelsOf(const QRectF& r, const QImage& image)
{
    if (r.isEmpty())
        return QRect();
    return r.toAlignedRect().adjusted(-1, -1, 1, 1) & image.rect();
}

} // namespace

KelVirCont::Frame KelVirCont::frame() const
{
    return Frame{Caption, Declaration_Module::PanelColor.rgb(), ScaleWN, Width, Height, CntType, mWidth};
}

KelVirCont::Face KelVirCont::face() const
{
    Face f;
    switch (CntType) {
    case KIND_VALUE_BOX:
        f.text = xCaption;
        f.pictures[0] = LabelBoxL().cacheKey();
        f.pictures[1] = LabelBoxR().cacheKey();
        break;
    case KIND_LED:
    case KIND_LED_CENTRED:
        f.led = ledState(LedType, xValue);
        if (f.led >= 0)
            f.pictures[0] = (f.led == 1 ? LED_Rect1() : LED_Rect0()).cacheKey();
        break;
    case KIND_KNOB:
        f.text = xCaption;
        f.frame = KnobIndex;
        f.pictures[0] = Declaration_Module::KnobFilmImage.cacheKey();
        break;
    default:
        break;
    }
    return f;
}

QRect KelVirCont::valueArea() const
{
    const double S = ScaleWN;
    const double W = double(Width);
    QRectF r;
    switch (CntType) {
    case KIND_VALUE_BOX:
        r = QRectF(0, 0, W, 18 * S) | textRows(xCaption, 11 * S, 13 * S, W, kValueMargin, ImageX);
        break;
    case KIND_LED:
        r = QRectF(0, 3 * S, 19 * S, 12 * S);
        break;
    case KIND_LED_CENTRED:
        r = QRectF((W - 20 * S) / 2, 3 * S, 20 * S, 11 * S);
        break;
    case KIND_KNOB:
        r = QRectF(0, 0, W, FILM_FRAME * S) | textRows(xCaption, 10 * S, 46 * S, W, kValueMargin, ImageX);
        break;
    default:
        break;
    }
    return pixelsOf(r, ImageX);
}

QRect KelVirCont::captionInk() const
{
    // The name's own rows: the smoothed edges of its glyphs stay within the
    // pixel that pixelsOf adds each way, so a new value that clears only
    // the rows beside them does not draw the name again.
    const double S = ScaleWN;
    const double W = double(Width);
    if (const double baseline = centredNameBaseline(CntType); baseline > 0)
        return pixelsOf(textRows(Caption, 11 * S, baseline * S, W, 0, ImageX), ImageX);
    if (CntType != KIND_LED)
        return QRect();
    // Left-aligned at 30: a squeeze keeps its left end.
    QRectF rows = textRows(Caption, 11 * S, 12 * S, W, 0, ImageX);
    const QRectF ink = FittedText::Ink(Caption, systemFont(11 * S, ImageX), ImageX);
    rows.setLeft(30 * S + std::min(ink.left(), 0.0) - 2);
    return pixelsOf(rows, ImageX);
}

void KelVirCont::Paint()
{
    if (ImageX.isNull())
        return;
    const Frame nowFrame = frame();
    Face nowFace = face();
    const bool known = shown_.picture != 0 && shown_.picture == ImageX.cacheKey() && shown_.frame == nowFrame;
    if (known && shown_.face == nowFace)
        return;
    const QRect area = valueArea();
    // The ground fill covers the picture when it has the control's size.
    const bool opaqueGround = Declaration_Module::PanelColor.alpha() == 255
                              && ImageX.size() == QSize(int(Width), int(Height));
    {
        QPainter p(&ImageX);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (known) {
            // Only the value part changed: it is cleared and drawn again, and
            // the name only where its ink reaches into that part.
            const QRect changed = shown_.area | area;
            p.setClipRect(changed);
            p.fillRect(changed, Declaration_Module::PanelColor);
            drawValuePart(p);
            if (changed.intersects(shown_.captionInk))
                drawCaption(p);
            shown_.opaque = shown_.opaque && opaqueGround;
        } else {
            p.fillRect(QRectF(0, 0, double(Width), double(Height)), Declaration_Module::PanelColor);
            drawValuePart(p);
            drawCaption(p);
            shown_.captionInk = captionInk();
            shown_.opaque = opaqueGround;
        }
    }
    shown_.picture = ImageX.cacheKey();
    shown_.frame = nowFrame;
    shown_.face = std::move(nowFace);
    shown_.area = area;
}

bool KelVirCont::Opaque() const
{
    return shown_.opaque && shown_.picture != 0 && shown_.picture == ImageX.cacheKey();
}

void KelVirCont::PaintCnt()
{
    if (ImageX.isNull())
        return;
    // The name is cleared with the rest: the next Paint draws everything.
    shown_.picture = 0;
    QPainter p(&ImageX);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(QRectF(0, 0, double(Width), double(Height)), Declaration_Module::PanelColor);
    drawValuePart(p);
}

void KelVirCont::PaintCap()
{
    if (ImageX.isNull())
        return;
    shown_.picture = 0;
    QPainter p(&ImageX);
    drawCaption(p);
}

void KelVirCont::drawValuePart(QPainter& p)
{
    const double S = ScaleWN;
    const double W = double(Width);
    switch (CntType) {
    case KIND_VALUE_BOX:
        drawPicture(p, LabelBoxL(), QRectF(0, 0, 200 * S, 18 * S), QRectF(0, 0, 200, 18),
                    kFallbackBoxColor);
        drawPicture(p, LabelBoxR(), QRectF((double(mWidth) - 14) * S, 0, 14 * S, 18 * S),
                    QRectF(0, 0, 14, 18), kFallbackBoxColor);
        // The value stays clear of the arrow at the right: the room is the
        // box less the arrow's width on both sides of the centre.
        drawCentred(p, ImageX, xCaption, 11 * S, kValueBoxTextColor, mWidth, ScaleWN, 13 * S,
                    (double(mWidth) - 2 * 14 - 2) * S);
        break;
    case KIND_LED:
    case KIND_LED_CENTRED: {
        const int led = ledState(LedType, xValue);
        if (led < 0)
            break;
        const bool on = led == 1;
        const QRectF target = CntType == KIND_LED
                                  ? QRectF(0, 3 * S, 19 * S, 12 * S)
                                  : QRectF((W - 20 * S) / 2, 3 * S, 20 * S, 11 * S);
        drawPicture(p, on ? LED_Rect1() : LED_Rect0(), target, QRectF(0, 0, 20, 12),
                    on ? kFallbackLedOn : kFallbackLedOff);
        break;
    }
    case KIND_KNOB: {
        const QRectF target((W - 35 * S) / 2, 0, FILM_FRAME * S, FILM_FRAME * S);
        const QImage& film = Declaration_Module::KnobFilmImage;
        const QRectF frame(double(FILM_PITCH * KnobIndex), 0, FILM_FRAME, FILM_FRAME);
        if (film.isNull()) {
            drawFallbackKnob(p, target, KnobIndex);
        } else if (S == 1.0 && target.left() == std::floor(target.left())) {
            // Whole pixels, no scaling, on the ground just filled: the frame
            // is copied from the film already over that ground.
            const QPainter::CompositionMode mode = p.compositionMode();
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(target.topLeft(), filmOnGround(film, Declaration_Module::PanelColor), frame);
            p.setCompositionMode(mode);
        } else {
            p.drawImage(target, film, frame);
        }
        drawCentred(p, ImageX, xCaption, 10 * S, kTextColor, mWidth, ScaleWN, 46 * S, W - 2);
        break;
    }
    default:
        break;
    }
}

void KelVirCont::drawCaption(QPainter& p)
{
    const double S = ScaleWN;
    if (const double baseline = centredNameBaseline(CntType); baseline > 0) {
        drawCentred(p, ImageX, Caption, 11 * S, kTextColor, mWidth, ScaleWN, baseline * S,
                    double(Width) - 2);
    } else if (CntType == KIND_LED) {
        p.setFont(systemFont(11 * S, ImageX));
        p.setPen(QColor::fromRgb(kTextColor));
        FittedText::DrawLeft(p, 30 * S, 12 * S, Caption, double(Width) - 30 * S - 1);
    }
}

long long KelVirCont::GetValueK(long long value) const
{
    // A knob whose range is empty stays on its first frame.
    if (Range == 0)
        return 0;
    const long long d = value - Min;
    const float step = float(290.0 / double(Range));
    const float a = float(290.0 - double(Range - d) * double(step));
    float f = float(double(a) / 4.9);
    if (f > float(FILM_LAST_FRAME))
        f = float(FILM_LAST_FRAME);
    if (f < 0)
        f = 0;
    return static_cast<long long>(f);
}
