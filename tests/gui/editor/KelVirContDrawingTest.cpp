// What a parameter control draws into its picture: the knob film frame of its
// value, the caption box and LEDs, the value text and the name, in their places.

#include "support/gui/ControlFixture.h"

#include "core/base/FittedText.h"
#include "core/program/CaptionModule.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {

constexpr int RESONANCE = 21;  // knob 65 x 64, 0-127
constexpr int SYNC = 12;       // LED switch 105 x 16
constexpr int KEYBOARD = 4;    // centred LED switch 65 x 32
constexpr int LFO1_SHAPE = 42; // value box 120 x 32

QRgb panel()
{
    return Declaration_Module::PanelColor.rgb();
}

// One line of text as the layout places it: centred on the width (or at a
// given x), baseline given, in the interface font at a pixel size; narrower
// where it is wider than the room it has.
void text(QImage& image, const QString& s, int pixels, QRgb color, double baseline,
          double width, double room, double atX = -1)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixels);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(QColor::fromRgb(color));
    if (atX >= 0)
        FittedText::DrawLeft(p, atX, baseline, s, room);
    else
        FittedText::DrawCentred(p, 0, width, baseline, s, room);
}

QImage blank(const KelVirCont& c)
{
    QImage image(int(c.Width), int(c.Height), QImage::Format_ARGB32_Premultiplied);
    image.fill(panel());
    return image;
}

void fill(QImage& image, const QRect& r, QRgb color)
{
    QPainter(&image).fillRect(r, QColor::fromRgb(color));
}

// Compares the pictures pixel by pixel and names the first difference.
void expectSame(const QImage& actual, const QImage& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                ADD_FAILURE() << "first difference at " << x << "," << y << ": " << std::hex
                              << actual.pixel(x, y) << " instead of " << expected.pixel(x, y);
                return;
            }
}

} // namespace

TEST_F(ControlTest, KnobShowsTheFilmFrameOfItsValueWithValueTextAndName)
{
    KelVirCont& c = control(RESONANCE);
    c.setValue(64, false);
    ASSERT_EQ(c.KnobIndex, 29);

    // The frame region holds film frame 29 exactly, from x 15.
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 48; ++x)
            ASSERT_EQ(c.ImageX.pixel(15 + x, y), fixture::filmPixel(29, x, y)) << x << "," << y;
    EXPECT_EQ(c.ImageX.pixel(14, 10), panel());
    EXPECT_EQ(c.ImageX.pixel(63, 10), panel());

    QImage expected = blank(c);
    {
        QPainter p(&expected);
        p.drawImage(QPoint(15, 0), Declaration_Module::KnobFilmImage, QRect(49 * 29, 0, 48, 48));
    }
    text(expected, CaptionModule::SndValDes(c.Param, 64), 10, 0xFFFFFFFF, 46, 65, 63);
    text(expected, QStringLiteral("Resonance"), 11, 0xFFFFFFFF, 58, 65, 63);
    expectSame(c.ImageX, expected);

    c.setValue(127, false);
    EXPECT_EQ(c.ImageX.pixel(15, 0), fixture::filmPixel(59, 0, 0));

    // A film with translucent pixels, over either panel colour, is blended
    // at its place as over the panel colour, whether the knob is drawn whole
    // or only its new value.
    QImage film = Declaration_Module::KnobFilmImage.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < film.height(); ++y)
        for (int x = 0; x < film.width(); ++x)
            film.setPixel(x, y, (film.pixel(x, y) & 0xFFFFFF) | (QRgb((x * 7 + y * 3) % 256) << 24));
    Declaration_Module::KnobFilmImage = film.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QColor designed = Declaration_Module::PanelColor;
    for (const QColor& ground : {designed, QColor(0x50, 0x20, 0x10)}) {
        Declaration_Module::PanelColor = ground;
        for (long long value : {64, 66}) {
            SCOPED_TRACE(testing::Message() << ground.name().toStdString() << " at " << value);
            c.setValue(value, false);
            QImage blended = blank(c);
            {
                QPainter p(&blended);
                p.drawImage(QPoint(15, 0), Declaration_Module::KnobFilmImage,
                            QRect(49 * int(c.KnobIndex), 0, 48, 48));
            }
            text(blended, CaptionModule::SndValDes(c.Param, value), 10, 0xFFFFFFFF, 46, 65, 63);
            text(blended, QStringLiteral("Resonance"), 11, 0xFFFFFFFF, 58, 65, 63);
            expectSame(c.ImageX, blended);
        }
    }
    Declaration_Module::PanelColor = designed;
}

TEST_F(ControlTest, KnobAtZoomTakesTheScaledFrame)
{
    KelVirCont& c = control(RESONANCE);
    c.ScaleMe(1.5f);
    c.setValue(64, false);
    ASSERT_EQ(c.Width, 97);
    // The frame spans x 22.25 to 94.25 and y 0 to 72.
    EXPECT_EQ(c.ImageX.pixel(21, 30), panel());
    EXPECT_EQ(qRed(c.ImageX.pixel(40, 30)), 30);
    EXPECT_EQ(qRed(c.ImageX.pixel(90, 10)), 30);
    EXPECT_EQ(c.ImageX.pixel(96, 30), panel());
}

TEST_F(ControlTest, KnobWithoutFilmDrawsAPlainKnob)
{
    Declaration_Module::KnobFilmImage = QImage();
    KelVirCont& c = control(RESONANCE);
    c.setValue(0, false);
    const QImage atMin = c.ImageX.copy(15, 0, 48, 36);
    c.setValue(127, false);
    const QImage atMax = c.ImageX.copy(15, 0, 48, 36);
    EXPECT_NE(atMin, atMax);
    bool drawn = false;
    for (int y = 0; y < 36 && !drawn; ++y)
        for (int x = 0; x < 48 && !drawn; ++x)
            drawn = atMin.pixel(x, y) != panel();
    EXPECT_TRUE(drawn);
}

TEST_F(ControlTest, ValueBoxShowsCaptionBoxValueTextAndName)
{
    KelVirCont& c = control(LFO1_SHAPE);
    c.setValue(3, false);

    QImage expected = blank(c);
    fill(expected, QRect(0, 0, 120, 18), fixture::LABEL_BOX_L);
    fill(expected, QRect(106, 0, 14, 18), fixture::LABEL_BOX_R);
    text(expected, CaptionModule::SndValDes(c.Param, 3), 11, 0xFFB7E6FF, 13, 120, 90);
    text(expected, QStringLiteral("Shape"), 11, 0xFFFFFFFF, 30, 120, 118);
    expectSame(c.ImageX, expected);
}

TEST_F(ControlTest, LedSwitchShowsItsStateBesideItsName)
{
    KelVirCont& c = control(SYNC);
    for (auto [value, led] : {std::pair{0, fixture::LED_OFF}, std::pair{1, fixture::LED_ON}}) {
        c.setValue(value, false);
        QImage expected = blank(c);
        fill(expected, QRect(0, 3, 19, 12), led);
        text(expected, QStringLiteral("Sync Osc 2->1"), 11, 0xFFFFFFFF, 12, 105, 74, 30);
        expectSame(c.ImageX, expected);
    }

    // 2 shows on like 1; any other value shows no LED.
    auto& slot = Module_GenSupport::ParV[SYNC];
    slot->InitializeMe(SYNC, QString(), 125, 22, 105, 16, 0, 5, KelVirCont::KIND_LED, 10, 0, 2);
    slot->setValue(2, false);
    EXPECT_EQ(slot->ImageX.pixel(10, 8), fixture::LED_ON);
    slot->setValue(3, false);
    expectSame(slot->ImageX, blank(*slot));
}

TEST_F(ControlTest, CentredLedSitsInTheMiddleOfItsWidth)
{
    KelVirCont& c = control(KEYBOARD);
    c.setValue(1, false);
    // From x 22.5, 20 wide, 11 high from y 3.
    for (int x = 23; x <= 41; ++x)
        EXPECT_EQ(c.ImageX.pixel(x, 8), fixture::LED_ON) << x;
    EXPECT_EQ(c.ImageX.pixel(21, 8), panel());
    EXPECT_EQ(c.ImageX.pixel(43, 8), panel());
    EXPECT_EQ(c.ImageX.pixel(30, 2), panel());
    EXPECT_EQ(c.ImageX.pixel(30, 14), panel());

    c.ScaleMe(2.0f);
    c.setValue(0, false);
    EXPECT_EQ(c.ImageX.pixel(45, 10), fixture::LED_OFF);
    EXPECT_EQ(c.ImageX.pixel(84, 27), fixture::LED_OFF);
    EXPECT_EQ(c.ImageX.pixel(44, 10), panel());
    EXPECT_EQ(c.ImageX.pixel(85, 10), panel());
}

TEST_F(ControlTest, InertControlsShowOnlyThePanelColour)
{
    build(ModuleNew::MODEL_KEYBOARD);
    KelVirCont& pan = control(40);
    pan.setValue(64, false);
    expectSame(pan.ImageX, blank(pan));

    KelVirCont slider;
    slider.InitializeMe(0, QStringLiteral("s"), 0, 16, 20, 120, 0, 127, KelVirCont::KIND_SLIDER,
                        0, 0, 0);
    slider.setValue(64, false);
    expectSame(slider.ImageX, blank(slider));

    // A descriptor without a picture draws nothing.
    KelVirCont& step = control(121);
    step.setValue(5, false);
    EXPECT_TRUE(step.ImageX.isNull());
    EXPECT_EQ(step.xValue, 5);
}

TEST_F(ControlTest, AValueChangeLeavesTheNameAndAnUnchangedValueDrawsNothing)
{
    // A mark in the name's ink, written past the picture's own bookkeeping:
    // only a redraw of the name would wipe it.
    auto mark = [](KelVirCont& c, QPoint at) {
        auto* line = reinterpret_cast<QRgb*>(const_cast<uchar*>(c.ImageX.constScanLine(at.y())));
        line[at.x()] = 0xFF123456;
    };
    const struct {
        int index;
        long long from, to;
        QPoint inName;
    } cases[] = {
        {RESONANCE, 10, 100, QPoint(32, 58)},
        {LFO1_SHAPE, 1, 3, QPoint(60, 28)},
        {SYNC, 0, 1, QPoint(40, 8)},
        {KEYBOARD, 0, 1, QPoint(32, 26)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.index);
        KelVirCont& c = control(k.index);
        c.setValue(k.from, false);
        mark(c, k.inName);
        c.setValue(k.to, false);
        EXPECT_EQ(c.ImageX.pixel(k.inName), 0xFF123456u);

        const qint64 drawn = c.ImageX.cacheKey();
        c.setValue(k.to, false);
        EXPECT_EQ(c.ImageX.cacheKey(), drawn);
    }
}

TEST_F(ControlTest, APictureRedrawnInPartIsTheSameAsOneDrawnWhole)
{
    for (long long model : {ModuleNew::MODEL_DESKTOP, ModuleNew::MODEL_KEYBOARD}) {
        build(model);
        for (float scale : {1.0f, 1.5f, 0.731f}) {
            for (int i = 0; i <= EditACon::LAST_CONTROL; ++i) {
                KelVirCont& c = control(i);
                if (c.ImageX.isNull() || c.Width == 0)
                    continue;
                c.ScaleMe(scale);
                const long long span = c.Max - c.Min;
                for (long long value : {c.Min, c.Max, c.Min + span / 2, c.Min + span / 3, c.Min + 1,
                                        c.Max - 1, c.Min}) {
                    c.setValue(value, false);
                    KelVirCont whole = c;
                    whole.ScaleMe(scale);
                    ASSERT_EQ(c.ImageX, whole.ImageX)
                        << "model " << model << " scale " << scale << " control " << i << " at " << value;
                }
            }
        }
    }
}

TEST_F(ControlTest, AControlTurnedStepByStepDrawsEveryValueAsDrawnWhole)
{
    // A drag moves a value one step at a time: each new value text is drawn
    // over the last, its name left as it stands wherever the value's rows
    // pass beside it.
    for (long long model : {ModuleNew::MODEL_DESKTOP, ModuleNew::MODEL_KEYBOARD}) {
        build(model);
        for (float scale : {1.0f, 0.731f}) {
            for (int i = 0; i <= EditACon::LAST_CONTROL; ++i) {
                KelVirCont& c = control(i);
                if (c.ImageX.isNull() || c.Width == 0 || c.CntType != KelVirCont::KIND_KNOB)
                    continue;
                c.ScaleMe(scale);
                for (long long value = c.Min; value <= c.Max; ++value) {
                    c.setValue(value, false);
                    KelVirCont whole = c;
                    whole.ScaleMe(scale);
                    ASSERT_EQ(c.ImageX, whole.ImageX)
                        << "model " << model << " scale " << scale << " control " << i << " at " << value;
                }
            }
        }
    }
}
