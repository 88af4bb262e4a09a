// The program panel's picture as the musician sees it at the designed size:
// background between the panel-coloured section boxes, the white section
// captions inside their boxes, the model's logos and LCD, every parameter
// control at its place, and the graphs, link LEDs and head labels standing
// at theirs. Without a background picture the panel draws everything else
// on a plain ground.

#include "EditorWindowFixture.h"

#include "controls/EnvClass.h"
#include "controls/KelLed.h"
#include "core/app/BundleItems.h"
#include "core/app/appMode_Module.h"
#include "core/editor/ProgramPanelDesign.h"
#include "core/program/ProgramLayout.h"
#include "editor/PanelLabel.h"
#include "support/gui/ControlFixture.h"

#include <QFile>
#include <cstdlib>

namespace {

namespace Design = ProgramPanelDesign;

bool isCaptionInk(QRgb p)
{
    return qRed(p) > 190 && qGreen(p) > 190 && qBlue(p) > 190;
}

// Places covered by something drawn over the ground: the controls, the
// model's pictures and the captions' lines.
QList<QRect> drawnOver(const EditACon& panel, long long model)
{
    QList<QRect> covered;
    for (long long i = 0; i <= EditACon::LAST_CONTROL; ++i)
        if (const KelVirCont* c = panel.Control(i); c && c->Left != 0)
            covered << QRect(int(c->Left), int(c->Top), int(c->Width), int(c->Height));
    auto pictures = [&](const auto& list) {
        for (const auto& p : list)
            covered << QRect(p.x, p.y, p.width, p.height);
    };
    if (model == ModuleNew::MODEL_DESKTOP)
        pictures(Design::DESKTOP_PICTURES);
    else
        pictures(Design::KEYBOARD_PICTURES);
    for (const auto& c : Design::CAPTIONS)
        covered << QRect(c.x, c.y - 14, 200, 18);
    covered << QRect(1016, 320, 120, 18);
    return covered;
}

// Every box shows the panel's colour wherever nothing is drawn over it.
void expectBoxesFilled(const EditACon& panel, long long model)
{
    const QList<QRect> covered = drawnOver(panel, model);
    const QRgb colour = Declaration_Module::PanelColor.rgb();
    for (size_t b = 0; b < Design::SECTION_BOXES.size(); ++b) {
        const Design::Box& box = Design::SECTION_BOXES[b];
        int probed = 0;
        for (int y = box.top + 1; y < box.top + box.height - 1; y += 2)
            for (int x = box.left + 1; x < box.left + box.width - 1; x += 2) {
                const QPoint at(x, y);
                if (std::any_of(covered.begin(), covered.end(), [&](const QRect& r) { return r.contains(at); }))
                    continue;
                ++probed;
                ASSERT_EQ(panel.BUFF.pixel(at), colour) << "box " << b + 1 << " at " << x << "," << y;
            }
        EXPECT_GT(probed, 0) << "box " << b + 1;
    }
}

// The caption is drawn in white from its place, and nothing of it lies
// beyond its box.
void expectCaption(const EditACon& panel, const Design::Caption& c)
{
    SCOPED_TRACE(c.text);
    const Design::Box& box = Design::SECTION_BOXES[size_t(c.box)];
    int first = -1, last = -1;
    // Up to the gap's middle: the next box's caption lies beyond.
    for (int x = c.x - 4; x < box.left + box.width + 6 && x < panel.BUFF.width(); ++x)
        for (int y = c.y - 12; y <= c.y + 2; ++y)
            if (isCaptionInk(panel.BUFF.pixel(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
            }
    ASSERT_GE(first, 0) << "no caption drawn";
    EXPECT_GE(first, c.x);
    EXPECT_LE(first, c.x + 8);
    EXPECT_LT(last, box.left + box.width);
}

// The picture is drawn unscaled at (x, y): every opaque pixel of it shows.
void expectPicture(const EditACon& panel, const QImage& picture, int x, int y)
{
    ASSERT_FALSE(picture.isNull());
    const QImage p = picture.convertToFormat(QImage::Format_ARGB32);
    int compared = 0;
    for (int py = 0; py < p.height(); py += 3)
        for (int px = 0; px < p.width(); px += 3)
            if (qAlpha(p.pixel(px, py)) == 255) {
                ++compared;
                ASSERT_EQ(panel.BUFF.pixel(x + px, y + py) | 0xFF000000u, p.pixel(px, py)) << px << "," << py;
            }
    EXPECT_GT(compared, 20);
}

void expectControlsAtTheirPlaces(const EditACon& panel, long long last)
{
    for (long long i = 0; i <= last; ++i) {
        const KelVirCont* c = panel.Control(i);
        ASSERT_NE(c, nullptr);
        if (c->Left == 0)
            continue;
        // Where a later control overlaps it, the later one shows.
        const QRect place(int(c->Left), int(c->Top), c->ImageX.width(), c->ImageX.height());
        // Rows placed off the panel are not on it.
        QRegion visible = QRegion(place) & QRegion(panel.BUFF.rect());
        for (long long j = i + 1; j <= last; ++j)
            if (const KelVirCont* d = panel.Control(j); d && d->Left != 0)
                visible -= QRect(int(d->Left), int(d->Top), d->ImageX.width(), d->ImageX.height());
        const QImage picture = c->ImageX.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        bool same = true;
        for (const QRect& r : visible)
            for (int y = r.top(); same && y <= r.bottom(); ++y)
                for (int x = r.left(); same && x <= r.right(); ++x)
                    same = panel.BUFF.pixel(x, y) == picture.pixel(x - place.left(), y - place.top());
        EXPECT_TRUE(same) << "control " << i;
    }
}

} // namespace

TEST_F(OpenEditorTest, TheDesktopPanelIsDrawnAtItsDesignedPlaces)
{
    start(ModuleNew::MODEL_DESKTOP);
    EditACon& ea = panel();
    ea.grab();
    ASSERT_EQ(ea.BUFF.size(), QSize(1150, 670));

    // The background shows between the boxes, unscaled at factor 1.
    const QImage ground = appMode_Module::get_ZubackSnd().convertToFormat(QImage::Format_RGB32);
    for (QPoint at : {QPoint(5, 300), QPoint(582, 300), QPoint(1140, 160), QPoint(800, 488), QPoint(10, 660)})
        EXPECT_EQ(ea.BUFF.pixel(at), ground.pixel(at)) << at.x() << "," << at.y();
    // The envelope windows are left open for the graphs.
    EXPECT_EQ(ea.BUFF.pixel(450, 200), ground.pixel(450, 200));

    expectBoxesFilled(ea, ModuleNew::MODEL_DESKTOP);
    for (const auto& c : Design::CAPTIONS)
        expectCaption(ea, c);
    expectCaption(ea, Design::ASSIGN_CAPTION);
    EXPECT_FALSE(isCaptionInk(ea.BUFF.pixel(900, 20))) << "the sequencer box has no caption";

    expectPicture(ea, ZOR_Logo_White_p(), 370, 580);
    expectPicture(ea, ZuvovDsk_pLogo(), 700, 5);
    expectPicture(ea, ZuLCD(), 695, 67);
    expectControlsAtTheirPlaces(ea, ProgramLayout::Desktop.lastPanelControl);

    // The children over the picture.
    EXPECT_EQ(ea.Env0->geometry(), QRect(348, 171, 218, 80));
    EXPECT_EQ(ea.Env1->geometry(), QRect(348, 334, 218, 80));
    EXPECT_EQ(ea.Env2->geometry(), QRect(348, 497, 218, 80));
    EXPECT_EQ(ea.CurSndN->geometry(), QRect(702, 68, 38, 18));
    EXPECT_EQ(ea.CurSndC->geometry(), QRect(756, 68, 95, 18));
    EXPECT_EQ(ea.CurSndT->geometry(), QRect(702, 84, 149, 22));
    EXPECT_EQ(ea.CurSndT->toolTip(), QStringLiteral("Program name -click to rename"));
    EXPECT_EQ(ea.CurSndC->toolTip(), QStringLiteral("Program category - click to change"));
    EXPECT_EQ(ea.CurSndT->text(), QStringLiteral("Init Program    ")) << "the initial program";
    EXPECT_EQ(ea.CurSndN->text(), QStringLiteral("A:001"));

    const struct {
        KelLed* led;
        const char* caption;
        long long command;
        QRect place;
    } leds[] = {{ea.ParSyncO, "Adj Osc 1+2", 600, {522, 8, 100, 15}},
                {ea.ParSyncE, "Adj  All Env", 601, {240, 362, 100, 15}}};
    for (const auto& l : leds) {
        EXPECT_EQ(l.led->Caption, QString::fromLatin1(l.caption));
        EXPECT_EQ(l.led->CommandFlag, l.command);
        EXPECT_EQ(l.led->geometry(), l.place);
        EXPECT_EQ(l.led->xValue, 0);
        EXPECT_EQ(l.led->LEDType, 1);
        EXPECT_TRUE(l.led->isVisible());
    }
}

TEST_F(OpenEditorTest, TheKeyboardPanelCarriesItsOwnLogoLcdBlockAndUnisonCaption)
{
    start(ModuleNew::MODEL_KEYBOARD);
    EditACon& ea = panel();
    ea.grab();
    expectBoxesFilled(ea, ModuleNew::MODEL_KEYBOARD);
    expectCaption(ea, Design::UNISON_CAPTION);
    expectPicture(ea, ZuLCD(), 695, 93);
    expectPicture(ea, ZOR_Logo_White_p(), 365, 582);
    // The logo is drawn 86 rows high from its 89: its top rows show as they
    // are, where a column of the picture is the same over a few rows (the
    // squeeze blends neighbouring rows, rounding each channel by a unit or so).
    const QImage logo = ZuvovKbd_pLogo().convertToFormat(QImage::Format_ARGB32);
    auto steady = [&](int x, int y) {
        for (int r = y - 1; r <= y + 3; ++r)
            if (qAlpha(logo.pixel(x, r)) != 255 || logo.pixel(x, r) != logo.pixel(x, y))
                return false;
        return true;
    };
    int compared = 0;
    for (int y = 1; y <= 40 && y + 3 < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            if (steady(x, y)) {
                const QRgb drawn = ea.BUFF.pixel(694 + x, y);
                const QRgb source = logo.pixel(x, y);
                EXPECT_LE(std::abs(qRed(drawn) - qRed(source)) + std::abs(qGreen(drawn) - qGreen(source))
                              + std::abs(qBlue(drawn) - qBlue(source)),
                          6)
                    << x << ", " << y;
                ++compared;
            }
    EXPECT_GT(compared, 0) << "no steady opaque column in the logo's top rows to compare";
    expectControlsAtTheirPlaces(ea, ProgramLayout::Keyboard.lastPanelControl);
    EXPECT_EQ(ea.CurSndN->geometry(), QRect(702, 94, 38, 18));
    EXPECT_EQ(ea.CurSndC->geometry(), QRect(756, 94, 95, 18));
    EXPECT_EQ(ea.CurSndT->geometry(), QRect(702, 110, 149, 22));
    // Envelope 3 of the Keyboard's layout.
    EXPECT_EQ(ea.Env2->Par1, 66);
    EXPECT_EQ(ea.Env2->Par4, 69);
    EXPECT_EQ(ea.Env2->NRPN1, 61);
    EXPECT_EQ(ea.Env2->NRPN4, 64);
}

// Without the background picture: a plain ground, and everything else drawn.
TEST_F(ControlTest, AMissingOrUndecodableBackgroundLeavesAPlainGroundUnderEverythingElse)
{
    // The picture pack holds no picture at the background's place.
    QFile pack(TestEnvironment::dataFolder() + QStringLiteral("/Resources/ebkgpak.dat"));
    ASSERT_TRUE(pack.open(QIODevice::WriteOnly));
    pack.write(QByteArray(3000000, '\x5A'));
    pack.close();
    ASSERT_TRUE(appMode_Module::get_ZubackSnd().isNull());

    EditACon& ea = *EditX::instance().EA;
    for (long long i = 0; i <= 108; ++i)
        ea.Par_SetValue(i, 64, false, false);
    ea.PaintBUFF();
    const QRgb ground = ea.BUFF.pixel(5, 300);
    EXPECT_NE(ground, Declaration_Module::PanelColor.rgb());
    for (QPoint at : {QPoint(582, 300), QPoint(1140, 160), QPoint(450, 200)})
        EXPECT_EQ(ea.BUFF.pixel(at), ground);
    expectBoxesFilled(ea, ModuleNew::MODEL_DESKTOP);
    for (const auto& c : Design::CAPTIONS)
        expectCaption(ea, c);
    expectControlsAtTheirPlaces(ea, 108);
}
