/*
 * Shows an envelope as a graph whose handles can be dragged, and sends the dragged values on as
 * parameter changes. Values enter through SetValueX and SetValueY, which also recompute the pixel
 * positions XX and YY of the points. PaintMeP draws these into the off-screen picture SLF, and
 * paintEvent only copies that picture to the widget, scaled by ScaleWN. A new value therefore
 * shows only after the picture has been painted again and reDraw called. Values set through
 * SetValue or SetValueS are shown but not sent; only the mouse path calls ValueChangedX and
 * ValueChangedY.
 */
#include "controls/EnvClass.h"

#include "controls/ControlSupport.h"
#include "controls/DrawnText.h"
#include "core/app/BundleItems.h"
#include "core/params/ModuleNew.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <cmath>

namespace {

constexpr QRgb kFill = 0x5F4405;      // under the envelope
constexpr QRgb kCurve = 0xC9910E;     // lines and handles
constexpr QRgb kValueText = 0xF4CFA6; // the held handle's values
constexpr QRgb kGround = 0x295454;    // graphs without background picture
constexpr QRgb kGrid = 0x6B6B6B;
constexpr QRgb kMidLine = 0x008A23;
constexpr QRgb kFrameDark = 0x000000;
constexpr QRgb kFrameLight = 0xF5F5F5;

// The constants carry no alpha byte; fromRgb ignores alpha and gives an opaque colour.
QColor colour(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}

} // namespace

EnvClass::EnvClass(QWidget* parent)
    : QWidget(parent)
{
    Initialize(10, 10, 200, 58, 3, true, true);
    PaintMeP();
}

// Sets up geometry, flags and both pictures. Points 1, 2 and 4 get handles, and only point 2 may
// also move vertically: its height is the sustain level. Point 3 just ends the sustain stretch.
void EnvClass::Initialize(long long left, long long top, long long width, long long height, long long,
                          bool background, bool grid)
{
    ScaleWN = 1.0f;
    Eleft = left;
    ETop = top;
    EWidth = width;
    EHeight = height;
    HasGrid = grid;
    NumberOfLines = 3;
    HasBk = background;
    if (HasBk) {
        SLFbk = ControlSupport::NewPicture(EWidth, EHeight);
        if (!SLFbk.isNull()) {
            // A background picture that cannot be loaded leaves a plain ground.
            SLFbk.fill(colour(kGround));
            const QImage picture = EnvBkNew();
            if (!picture.isNull()) {
                QPainter p(&SLFbk);
                p.drawImage(QPoint(0, 0), picture);
            }
        }
    }
    for (int i : {1, 3, 4})
        SkipY[i] = true;
    for (int i : {1, 2, 4})
        Box[i] = true;
    MaxX = 127;
    MinY = 0;
    MaxY = 127;
    // Pixels per value unit, on both axes. Three pixels stay free above and below: a height of 58
    // leaves 52 for 127 units, about 0.409 each. Scale and the limits must be set before the two
    // calls below, which use them.
    Scale = float(double(EHeight - 6) / 127.0);
    SLF = ControlSupport::NewPicture(EWidth, EHeight);
    SetValueY(1, 127);
    SetValueX(3, 80);
}

void EnvClass::InitializePar(long long attack, long long decay, long long sustain, long long release)
{
    Par1 = attack;
    Par2 = decay;
    Par3 = sustain;
    Par4 = release;
}

void EnvClass::InitializeNR(long long attack, long long decay, long long sustain, long long release)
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

// A point's X value is its distance from the point before, so a change moves all later points too.
// The value is not limited to MaxX here; the drag does that.
void EnvClass::SetValueX(long long point, long long value)
{
    if (point <= 0 || point >= POINTS)
        return;
    ValueX[point] = value;
    // Each position is truncated before the next is added.
    for (int i = 1; i <= 10; ++i)
        XX[i] = static_cast<long long>(std::trunc(double(XX[i - 1]) + double(ValueX[i]) * double(Scale)));
}

// A value outside MinY..MaxY is dropped, not clamped. ValueY holds the value less offset, so
// readers add offset back.
void EnvClass::SetValueY(long long point, long long value)
{
    if (value > MaxY || value < MinY || point < 0 || point >= POINTS)
        return;
    ValueY[point] = value - offset;
    // The sustain stretch ends at the sustain level.
    ValueY[3] = ValueY[2];
    // Pixel rows grow downward, so the value is subtracted from the base line: at height 58 a
    // value of 100 gives 55 - 40.9, cut to 14.
    for (int i = 0; i <= 10; ++i)
        YY[i] = static_cast<long long>(std::trunc(double(EHeight - 3) - double(ValueY[i]) * double(Scale)));
}

// Points 1, 2 and 4 stand for attack, decay and release; any other point sends nothing. Both
// choices test the same points, so nrpn is set whenever parameter is.
void EnvClass::ValueChangedX(long long point, long long value)
{
    const long long* parameter = point == 1 ? &Par1 : point == 2 ? &Par2 : point == 4 ? &Par4 : nullptr;
    const long long* nrpn = point == 1 ? &NRPN1 : point == 2 ? &NRPN2 : point == 4 ? &NRPN4 : nullptr;
    if (parameter)
        ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, *parameter, -1, *nrpn, value, true);
}

void EnvClass::ValueChangedY(long long point, long long value)
{
    if (point == 2)
        ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, Par3, -1, NRPN3, value, true);
}

// Takes the type as 0 attack, 1 decay, 2 sustain, 3 release. These are not point numbers: release
// is type 3 but point 4. Another type changes no value.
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

void EnvClass::paintCurve(QPainter& p)
{
    // There is one segment more than NumberOfLines: 3 gives four, from point 0 to point 4. The
    // upper bound keeps i + 1 inside the arrays, and -1 draws none.
    const long long last = std::clamp(NumberOfLines, -1LL, POINTS - 2LL);
    p.setPen(colour(kCurve));
    for (long long i = 0; i <= last; ++i)
        p.drawLine(int(XX[i]), int(YY[i]), int(XX[i + 1]), int(YY[i + 1]));
    p.setPen(Qt::NoPen);
    p.setBrush(colour(kCurve));
    p.setRenderHint(QPainter::Antialiasing, true);
    for (long long i = 0; i <= last + 1 && i < BOXES; ++i)
        if (Box[i])
            p.drawEllipse(QRectF(double(XX[i]) - 2, double(YY[i]) - 2, 4, 4));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    if (!Down || DownIndex < 0 || DownIndex >= POINTS)
        return;
    const long long held = DownIndex;
    p.setFont(DrawnText::System(9, false, *p.device()));
    p.setPen(colour(kValueText));
    const QString text = QString::number(ValueX[held]) + QStringLiteral(" , ") + QString::number(ValueY[held] + offset);
    // Near the top the text is held at row 15, so that it is not cut off by the picture's edge.
    const long long baseline = YY[held] < 15 ? 15 : YY[held];
    p.drawText(QPointF(double(XX[held] + 5), double(baseline)), text);
}

// Collects all that the picture over a background depends on. The held point's values count only
// while a handle is down, as they are drawn only then. The cache keys change when a picture is
// altered or replaced, so painting SLF by another path also makes the record stale.
EnvClass::Painted EnvClass::painting() const
{
    Painted now;
    now.xx = XX;
    now.yy = YY;
    now.box = Box;
    now.lines = NumberOfLines;
    now.down = Down;
    if (Down && DownIndex >= 0 && DownIndex < POINTS) {
        now.held = DownIndex;
        now.heldX = ValueX[size_t(DownIndex)];
        now.heldY = ValueY[size_t(DownIndex)] + offset;
    }
    now.background = SLFbk.cacheKey();
    now.picture = SLF.cacheKey();
    return now;
}

bool EnvClass::PictureCurrent() const
{
    return painted_.picture != 0 && HasBk && !SLFbk.isNull() && painted_ == painting();
}

void EnvClass::PaintMeP()
{
    if (SLF.isNull())
        return;
    // A graph set up without background paints its own.
    if (!HasBk || SLFbk.isNull()) {
        PaintMe();
        return;
    }
    // The same values give the same picture: a graph shown again as it
    // stands (a program with the same envelope) is not drawn anew.
    if (PictureCurrent())
        return;
    paintOverBackground();
    // Recorded after the painting, because painting changes SLF's cache key; a record taken before
    // would never match.
    painted_ = painting();
}

void EnvClass::paintOverBackground()
{
    QPainter p(&SLF);
    // Source mode replaces every pixel, which wipes the previous curve; the fill and curve then go
    // on top in the normal mode.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), SLFbk);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const long long last = std::clamp(NumberOfLines + 1, 0LL, POINTS - 1LL);
    QPolygon under;
    for (long long i = 0; i <= last; ++i)
        under << QPoint(int(XX[i]), int(YY[i]));
    p.setPen(Qt::NoPen);
    p.setBrush(colour(kFill));
    // The polygon closes itself from the last point back to the first, which bounds the filled
    // area below.
    p.drawPolygon(under);
    paintCurve(p);
}

void EnvClass::PaintMe()
{
    if (SLF.isNull())
        return;
    const int w = width();
    const int h = height();
    QPainter p(&SLF);
    p.fillRect(QRect(0, 0, int(EWidth), int(EHeight)), colour(kGround));
    p.setPen(colour(kGrid));
    long long a = 0;
    if (HasGrid) {
        // At height 58 the spacing is 13, with rows at 3, 16, 42 and 55. The middle row, 29, is
        // left to the line drawn after the grid.
        a = (EHeight - 5) / 4;
        for (long long k : {0LL, 1LL, 3LL, 4LL})
            p.drawLine(0, int(k * a + 3), int(EWidth), int(k * a + 3));
        // A picture under 9 pixels high leaves no spacing for the columns.
        if (a >= 1)
            for (long long x = a; x < w; x += a)
                p.drawLine(int(x), 3, int(x), h - 3);
    } else if (HasMidGrid) {
        p.setPen(colour(kMidLine));
    }
    p.drawLine(0, int(2 * a + 3), w, int(2 * a + 3));
    paintCurve(p);
    p.setPen(colour(kFrameDark));
    p.drawLine(0, 1, int(EWidth), 1);
    p.drawLine(1, 0, 1, int(EHeight));
    p.setPen(colour(kFrameLight));
    p.drawLine(0, int(EHeight - 1), int(EWidth), int(EHeight - 1));
    p.drawLine(int(EWidth - 1), 0, int(EWidth - 1), int(EHeight));
}

void EnvClass::Resized()
{
    reDraw(false);
}

void EnvClass::reDraw(bool)
{
    update();
}

void EnvClass::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Resized();
}

void EnvClass::paintEvent(QPaintEvent*)
{
    // Only the graph picture: the panel shows around it.
    const double s = ScaleWN;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, ScaleWN != 1.0f);
    // The picture keeps its unscaled size; place and size are multiplied by the zoom here, and the
    // press test scales the handles the same way.
    p.drawImage(QRectF(double(Eleft) * s, double(ETop) * s, double(EWidth) * s, double(EHeight) * s), SLF,
                QRectF(0, 0, double(EWidth), double(EHeight)));
}

void EnvClass::mousePressEvent(QMouseEvent* event)
{
    DragOn = false;
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    const double x = pos.x();
    const double y = pos.y();
    const double s = ScaleWN;
    const long long last = std::min(NumberOfLines + 1, BOXES - 1LL);
    for (long long i = 0; i <= last; ++i) {
        const double cx = double(XX[i] + Eleft);
        const double cy = double(YY[i] + ETop);
        // A handle is caught within 6 unscaled pixels of its centre: centred at 62 with a zoom of
        // 2, it takes x from 113 to 135. Where handles overlap, the lowest index wins.
        if (Box[i] && (cx - 6) * s < x && x < (cx + 6) * s && (cy - 6) * s < y && y < (cy + 6) * s) {
            DownIndex = i;
            Down = true;
            CurrentX = pos.x();
            CurrentY = pos.y();
            DragOn = true;
            // The drag works from the values and mouse position at the press, so rounding does not
            // add up over its moves.
            DValX = ValueX[i];
            DvalY = ValueY[i];
            return; // taken: the drags and the release come here
        }
    }
    // No handle: the press goes to the panel behind.
    event->ignore();
}

void EnvClass::mouseMoveEvent(QMouseEvent* event)
{
    if (!DragOn)
        return;
    const QPoint pos = event->position().toPoint();
    const long long x = pos.x();
    const long long y = pos.y();
    const long long p = DownIndex;
    if (x != xxx) {
        xxx = x;
        // One pixel of movement is one value unit, whatever the zoom.
        long long newX = (x - CurrentX) + DValX;
        if (newX > MaxX)
            newX = MaxX;
        if (newX < 0)
            newX = 0;
        // An unchanged time ends the event: its vertical move is not taken.
        if (newX == ValueX[p])
            return;
        SetValueX(p, newX);
        ValueChangedX(p, ValueX[p]);
    }
    if (y != yyy) {
        // Attack and release handles end here, as they move only sideways.
        if (SkipY[p])
            return;
        yyy = y;
        // Moving up raises the value: pressed at row 40 with a value of 60, row 30 gives 70 when
        // offset is 0.
        long long newY = (CurrentY - y) + DvalY + offset;
        if (newY > MaxY)
            newY = MaxY;
        if (newY < MinY)
            newY = MinY;
        if (newY == ValueY[p])
            return;
        SetValueY(p, newY);
        ValueChangedY(p, ValueY[p] + offset);
    }
}

void EnvClass::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    DragOn = false;
    // Cleared before the painting below, so that the new picture leaves out the held handle's
    // values.
    Down = false;
    if (HasBk)
        PaintMeP();
    else
        PaintMe();
    reDraw(false);
}
