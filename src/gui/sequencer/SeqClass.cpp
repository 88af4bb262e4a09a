#include "sequencer/SeqClass.h"

#include "controls/ControlSupport.h"
#include "controls/DrawnText.h"
#include "core/app/BundleItems.h"
#include "core/app/Pref_Module.h"
#include "core/params/ModuleNew.h"
#include "core/program/CaptionModule.h"
#include "core/program/MH_Program.h"
#include "dialogs/SplitW.h"
#include "platform/Brightness.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Picture sizes in design pixels: the slider strip, the step's button and its LED.
constexpr int STRIP_WIDTH = 27;
constexpr int STRIP_HEIGHT = 157;
constexpr int BUTTON_HEIGHT = 13;
constexpr int LED_HEIGHT = 14;
// The LED's top row for value 0; each value raises it by one row.
constexpr long long LED_ZERO_ROW = 139;

constexpr long long RST = 126;
constexpr long long OFF = 127;
constexpr long long HIGHEST_DRAWN = 125;

constexpr QRgb kButtonDim = 0x009F9F;
constexpr QRgb kButtonBright = 0x00FFFF;
constexpr QRgb kText = 0xFFFFFF;
// What a missing bundle picture leaves: its part drawn in a plain colour.
constexpr QRgb kBackFallback = 0x1E2024;
constexpr QRgb kBarFallback = 0xE07A20;
constexpr QRgb kButtonFallback = 0x3A3D42;
constexpr QRgb kLedFallback = 0x26282C;

// A bundle picture in the format the step pictures are drawn in, converted
// once: drawing another format converts the whole picture on every draw.
struct Artwork {
    QImage (*accessor)();
    QImage converted;
    const QImage& get()
    {
        if (converted.isNull()) {
            const QImage loaded = accessor();
            if (!loaded.isNull())
                converted = loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        return converted;
    }
};
Artwork g_back{&SeqSuvBack, {}};
Artwork g_bar{&SeqSuvBackCol, {}};
Artwork g_button{&littlbut, {}};
Artwork g_led{&SeqLedNew, {}};

// A bundle picture's top-left region drawn into the rectangle, or the
// rectangle in a plain colour when the picture is missing.
void drawScaled(QPainter& g, const QRectF& target, const QImage& picture, const QRect& source,
                QRgb fallback)
{
    if (picture.isNull())
        g.fillRect(target, QColor::fromRgb(fallback));
    else
        g.drawImage(target, picture, source);
}

// The artwork of a step at one scale, made once for that scale: the empty
// strip, the filled strip, the button with each of its three captions and
// the LED, each as wide as a step and as high as its part.
struct ScaledArtwork {
    float scale = 0.0f;
    QImage back;
    QImage bar;
    QImage button[3]; // "RST" dim, "RST" bright, "OFF" bright
    QImage led;
    QFont valueFont;
    // Each value text written once: its picture, its width, and where its
    // baseline lies in the picture.
    struct Text {
        QImage picture;
        double width;
    };
    mutable QHash<QString, Text> texts;
    int textAscent = 0;

    const Text& text(const QString& t) const
    {
        if (const auto it = texts.constFind(t); it != texts.constEnd())
            return it.value();
        const QFontMetricsF metrics(valueFont, &back);
        const double s = scale;
        const double w = metrics.horizontalAdvance(t);
        QImage picture(int(std::ceil(w)) + 2, textAscent + int(std::ceil(metrics.descent())) + 2,
                       QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter g(&picture);
        g.setFont(valueFont);
        g.setPen(QColor::fromRgb(kText));
        // The baseline's fraction is the same for every step at this scale.
        const double baseline = 11.0 * s;
        g.drawText(QPointF(0, textAscent + (baseline - std::floor(baseline))), t);
        return *texts.insert(t, Text{picture, w});
    }

    static QImage part(double s, int height, const QImage& picture, QRgb fallback)
    {
        QImage image(int(std::ceil(STRIP_WIDTH * s)), int(std::ceil(height * s)),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter g(&image);
        g.setRenderHint(QPainter::SmoothPixmapTransform, s != 1.0);
        drawScaled(g, QRectF(0, 0, STRIP_WIDTH * s, height * s), picture, QRect(0, 0, STRIP_WIDTH, height),
                   fallback);
        return image;
    }

    void make(float f)
    {
        scale = f;
        const double s = f;
        back = part(s, STRIP_HEIGHT, g_back.get(), kBackFallback);
        bar = part(s, STRIP_HEIGHT, g_bar.get(), kBarFallback);
        led = part(s, LED_HEIGHT, g_led.get(), kLedFallback);
        // The caption reaches a little below the button: room for it.
        const QImage face = part(s, BUTTON_HEIGHT, g_button.get(), kButtonFallback);
        const struct {
            const char* text;
            QRgb colour;
        } captions[3] = {{"RST", kButtonDim}, {"RST", kButtonBright}, {"OFF", kButtonBright}};
        for (int k = 0; k < 3; ++k) {
            QImage b(face.width(), int(std::ceil(16 * s)), QImage::Format_ARGB32_Premultiplied);
            b.fill(Qt::transparent);
            QPainter g(&b);
            g.drawImage(QPoint(0, 0), face);
            const QString caption = QString::fromLatin1(captions[k].text);
            g.setFont(DrawnText::System(10.0 * s, false, b));
            g.setPen(QColor::fromRgb(captions[k].colour));
            g.drawText(QPointF(double(ControlSupport::Trunc((27.0 - 6.0 * caption.size()) / 2.0 * s)), 10.0 * s),
                       caption);
            button[k] = b;
        }
        valueFont = DrawnText::System(9.0 * s, false, back);
        textAscent = int(std::ceil(QFontMetricsF(valueFont, &back).ascent())) + 1;
        texts.clear();
    }
};

// The artwork of the last two scales drawn at (the editor's and the zoom window's).
ScaledArtwork g_kept[2];
int g_next = 0;

const ScaledArtwork& artworkAt(float scale)
{
    for (const ScaledArtwork& a : g_kept)
        if (a.scale == scale)
            return a;
    ScaledArtwork& a = g_kept[g_next];
    g_next = 1 - g_next;
    a.make(scale);
    return a;
}

// x + step without leaving the range of the type.
long long saturatingAdd(long long x, long long step)
{
    constexpr long long hi = std::numeric_limits<long long>::max();
    constexpr long long lo = std::numeric_limits<long long>::min();
    if (step > 0 && x > hi - step)
        return hi;
    if (step < 0 && x < lo - step)
        return lo;
    return x + step;
}

// The parameter index of step s of track t.
long long stepParameter(long long t, long long s)
{
    return MH_Program::SEQUENCE_OFFSET + SeqClass::STEPS * t + s;
}

} // namespace

void SeqClass::InitializeMe()
{
    ScaleWN = 1.0f;
    DrawMode = 0;
    Quantized = false;
    Width = DESIGN_WIDTH;
    Height = DESIGN_HEIGHT;
    StepWidth = STEP_WIDTH;
    for (int s = 0; s < STEPS; ++s)
        SliderP[s] = ControlSupport::NewPicture(27, 158);
}

void SeqClass::ScaleMe(float scale)
{
    ScaleWN = scale;
    Width = ControlSupport::Trunc(double(DESIGN_WIDTH) * double(scale));
    Height = ControlSupport::Trunc(double(DESIGN_HEIGHT) * double(scale));
}

void SeqClass::ChangeDrawMode(long long mode)
{
    DrawMode = mode;
    RePaint();
}

void SeqClass::setBounds(long long left, long long top, long long width, long long height)
{
    Place(left, top, width, height);
    RePaint();
}

void SeqClass::Place(long long left, long long top, long long width, long long height)
{
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

void SeqClass::SetValue(long long step, long long value, bool send)
{
    if (!isStep(step))
        return;
    const long long top = SeqIndex == 0 ? OFF : RST;
    long long v = std::clamp<long long>(value, 0, top);
    if (Quantized)
        v = QuantizeMe(v);
    xValue[step] = v;
    PaintME(step);
    if (send) {
        // The outgoing change shows the value on the panels again, with send off.
        const long long index = stepParameter(SeqIndex, step);
        ModuleNew::SendParamChange(ModuleNew::ChangeKind::Value, index, 0, index, xValue[step], true);
    }
}

void SeqClass::SetValueS(const std::array<long long, STEPS>& values, bool send)
{
    // The values may be this track's own: each step reads its value before it is set.
    for (int s = 0; s < STEPS; ++s)
        SetValue(s, values[s], send);
}

long long SeqClass::FindIndex(long long x) const
{
    const double scale = ScaleWN;
    for (long long i = 0; i < STEPS; ++i) {
        const double a = scale * double(StepWidth * i);
        const double b = scale * double(StepWidth * (i + 1));
        if (a < double(x) && double(x) < b)
            return i;
    }
    return -1;
}

long long SeqClass::QuantizeMe(long long value)
{
    return value - value % 2;
}

void SeqClass::SelectSliders(long long first, long long last, bool on)
{
    Selected.fill(false);
    for (long long s = std::max<long long>(first, 0); s <= std::min<long long>(last, STEPS - 1); ++s)
        Selected[s] = on;
}

bool SeqClass::MouseDown(long long x, long long y)
{
    ButDown = false;
    LabDown = false;
    SlidDown = false;
    CurrentCnt = FindIndex(x);
    if (CurrentCnt < 0)
        return false;
    if (double(y) < double(BUTTON_BAND) * double(ScaleWN)) {
        // The button cycles value -> "RST" (-> "OFF" on track 1) -> value.
        ButDown = true;
        const long long s = CurrentCnt;
        const long long v = xValue[s];
        if (v < RST) {
            bValue[s] = v;
            SetValue(s, RST, true);
        } else if (v == RST && SeqIndex == 0) {
            SetValue(s, OFF, true);
        } else {
            SetValue(s, bValue[s], true);
        }
        return true;
    }
    SlidDown = true;
    return true;
}

long long SeqClass::HeightValue(long long y) const
{
    // The pointer is taken back to design units at every scale, so that the
    // value follows the drawn slider. A scale of 0 or less has no such units.
    const double scale = ScaleWN > 0.0f ? double(ScaleWN) : 1.0;
    const long long designY = ControlSupport::Trunc(double(y) / scale);
    return std::clamp<long long>(LED_ZERO_ROW + 4 - designY, 0, HIGHEST_DRAWN);
}

void SeqClass::MouseDrag(long long x, long long y)
{
    if (!SlidDown)
        return;
    // A slider drag keeps to the pressed step; the pen draws into the step under the pointer.
    if (DrawMode == 1)
        CurrentCnt = FindIndex(x);
    else if (DrawMode != 0)
        return;
    const long long value = HeightValue(y);
    if (isStep(CurrentCnt) && value != xValue[CurrentCnt])
        SetValue(CurrentCnt, value, true);
}

void SeqClass::MouseUp(long long, long long)
{
}

bool SeqClass::MouseWheel(long long x, long long, long long delta)
{
    CurrentCnt = FindIndex(x);
    if (CurrentCnt < 0 || delta == 0)
        return false;
    const long long d = Pref_Module::Pref_Control[0];
    // The step is limited before it is added: SetValue clamps the sum.
    const long long step = delta < 0 ? -std::clamp<long long>(d, -OFF - 1, OFF + 1)
                                     : std::clamp<long long>(d, -OFF - 1, OFF + 1);
    xValue[CurrentCnt] = saturatingAdd(xValue[CurrentCnt], step);
    SetValue(CurrentCnt, xValue[CurrentCnt], true);
    return false;
}

void SeqClass::PopPianoKey()
{
    if (!KeyMode || !isStep(CurrentCnt))
        return;
    SplitW::instance().ShowMe(stepParameter(SeqIndex, CurrentCnt));
}

QString SeqClass::StepText(long long value, bool keyMode)
{
    return keyMode ? CaptionModule::KeyListCap(value) : QString::number(value);
}

namespace {

// What a step's picture shows; equal looks give equal pictures.
struct Look {
    long long value;
    bool keyMode;
    bool selected;
    float scale;
    long long width;
    long long height;
    bool operator==(const Look&) const = default;
};

size_t qHash(const Look& k, size_t seed = 0)
{
    return qHashMulti(seed, k.value, k.keyMode, k.selected, k.scale, k.width, k.height);
}

// Draws a step's picture: the slider strip, coloured from the value down, its
// button with "RST" or "OFF", and for an ordinary value the LED at the
// value's height with the value (or its note name) written in it.
QImage drawStep(const Look& k)
{
    const double s = k.scale;
    const long long v = k.value;
    QImage picture = ControlSupport::NewPicture(k.width, k.height);
    if (picture.isNull())
        return ControlSupport::NewPicture(1, 1);
    const ScaledArtwork& art = artworkAt(k.scale);
    {
        QPainter g(&picture);
        g.drawImage(QPoint(0, 0), art.back);
        if (v < RST) {
            // The filled strip from the value's height down; the LED covers its edge.
            const int y0 = int(ControlSupport::Trunc(s * double(LED_ZERO_ROW - v)));
            g.drawImage(QPoint(0, y0), art.bar, QRect(0, y0, art.bar.width(), art.bar.height() - y0));
        }
        g.drawImage(QPoint(0, 0), art.button[v < RST ? 0 : v == RST ? 1 : 2]);
    }
    // A selected step is brighter: all but its LED and value text.
    if (k.selected)
        picture = Platform::Brightness(picture, 30);
    if (v < RST) {
        QPainter g(&picture);
        const long long ledY = ControlSupport::Trunc(s * double(LED_ZERO_ROW - v));
        g.drawImage(QPoint(0, int(ledY)), art.led);
        const ScaledArtwork::Text& text = art.text(SeqClass::StepText(v, k.keyMode));
        const long long x = ControlSupport::Trunc((27.0 * s - text.width) / 2.0);
        const long long baseline = ControlSupport::Trunc(std::floor(double(ledY) + 11.0 * s));
        g.drawImage(QPoint(int(x), int(baseline - art.textAscent)), text.picture);
    }
    return picture;
}

// The pictures drawn so far, shared by every track: a full redraw of a panel
// draws only looks it has not drawn before. Held for a few sizes at most.
constexpr qsizetype LOOKS_KEPT = 2048;

QHash<Look, QImage> g_drawn;

QImage stepPicture(const Look& k)
{
    QHash<Look, QImage>& drawn = g_drawn;
    if (const auto it = drawn.constFind(k); it != drawn.constEnd())
        return it.value();
    if (drawn.size() >= LOOKS_KEPT)
        drawn.clear();
    const QImage picture = drawStep(k);
    drawn.insert(k, picture);
    return picture;
}

} // namespace

void SeqClass::ResetForTest()
{
    for (Artwork* artwork : {&g_back, &g_bar, &g_button, &g_led})
        artwork->converted = QImage();
    for (ScaledArtwork& artwork : g_kept)
        artwork = ScaledArtwork{};
    g_next = 0;
    g_drawn.clear();
}

void SeqClass::PaintME(long long step)
{
    if (!isStep(step))
        return;
    const double s = ScaleWN;
    const long long v = xValue[step];
    SliderLeft[step] = ControlSupport::Trunc(double(StepWidth * step + 5) * s + double(Left));
    SliderTop = ControlSupport::Trunc(3.0 * s + double(Top));
    // A marker shows no value, so the key mode does not change its look.
    const Look look{v, v < RST && KeyMode, Selected[step], ScaleWN, ControlSupport::Trunc(27.0 * s),
                    ControlSupport::Trunc(double(Height) - 5.0 * s)};
    SliderP[step] = stepPicture(look);
}

void SeqClass::RePaint()
{
    for (int s = 0; s < STEPS; ++s)
        PaintME(s);
}
