// The status label: its picture on the model's colour, the text at its place,
// cut at the picture's edge, and clicks that change nothing.

#include "RenderedControl.h"
#include "support/gui/PointerEvents.h"

#include "controls/KelLabel.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTest>

using namespace rendered;

namespace {

// Draws a KelLabel into an image and compares pixels, either with fixed colours or with a second
// label that was set up alike. Caption only stores a text; the text reaches the picture PPP when
// the label is painted, so the tests call render before they look at PPP. The label fills its
// picture with a ground chosen by the shared ModuleNew::ZUVOV_MODEL and copies that picture to the
// widget. One test goes past render and grabs a real window, because what shows beside the picture
// depends on the host behind it.
class KelLabelTest : public RenderedControl {
protected:
    // The editor's status line.
    void setUpStatus(KelLabel& label)
    {
        // The size comes before the set-up because the picture keeps the size it first gets: 180 x
        // 14 here, even when a test makes the label larger afterwards.
        label.resize(180, 14);
        // The last colour, 0x123456, is kept by the label but not drawn. The ground seen in the
        // tests is the model's, so a pixel of 0x123456 in a picture would be an error.
        label.InitializeMe(QStringLiteral("Trn"), QStringLiteral("Sans"), 10, 0xFFFFFF, false, 3, 0x123456);
    }
    // The second text drawn over the first gives the picture it gives alone.
    void expectDrawnAsAlone(const QString& first, const QString& second)
    {
        KelLabel over, alone;
        setUpStatus(over);
        setUpStatus(alone);
        over.Caption(first);
        // Without this paint the first text would be replaced before it was drawn, and the second
        // would have nothing to be drawn over.
        render(over);
        over.Caption(second);
        alone.Caption(second);
        // Both labels are painted here, which brings both pictures up to date for the comparison
        // of PPP that follows.
        EXPECT_EQ(render(over), render(alone));
        EXPECT_EQ(over.PPP, alone.PPP);
    }
};

} // namespace

TEST_F(KelLabelTest, DrawsTheTextInItsColourOnTheModelsBackground)
{
    struct Case {
        long long model;
        // The two differ only without a model, where the first text gets a black ground and the
        // next one a white ground.
        QRgb first, later; // the background of the first and of a later text
    };
    const Case cases[] = {
        {ModuleNew::MODEL_DESKTOP, 0xD27B08, 0xD27B08},
        {ModuleNew::MODEL_KEYBOARD, 0xD27B08, 0xD27B08},
        {ModuleNew::MODEL_X4, 0x46494B, 0x46494B},
        // No model yet: the picture's drawing colour, black, then the text colour.
        {0, 0x000000, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // The model is shared by every label, so it is set before the label of this round is made
        // and drawn.
        ModuleNew::ZUVOV_MODEL = c.model;
        KelLabel label;
        setUpStatus(label);
        QImage image = render(label);
        // The last pixel of the 180 x 14 label, far from the short text: the ground has to reach
        // the corner.
        EXPECT_EQ(rgb(image, 179, 13), c.first);
        EXPECT_EQ(rgb(image, 1, 1), c.first);
        const QRect text = ink(image, image.rect(), c.first);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_GE(text.left(), 1) << "from x = 2, less the glyph's smoothed edge";
        EXPECT_LE(text.left(), 3);
        EXPECT_LE(text.bottom(), 10) << "baseline 10";
        // The text colour is checked only for the rows that have a model; the row without one
        // checks the grounds and the place of the text.
        if (c.model) {
            EXPECT_TRUE(near(strongest(image, text, c.first), 0xFFFFFF, 24));
        }
        // The second drawing of the same label. Without a model its ground turns from black to
        // white, so each of the 180 * 14 = 2520 pixels must have the later colour.
        label.Caption(QString());
        image = render(label);
        EXPECT_EQ(count(image, image.rect(), c.later), 180 * 14) << "an empty text: a plain label";
    }
}

TEST_F(KelLabelTest, OnlyTheModelFontSizeBoldColourOffsetAndTextChangeThePicture)
{
    // The same text reaches the two labels by different ways, through Caption in a and through the
    // set-up in b. Font name, justification and background colour differ on purpose, and the
    // pictures must still be equal.
    KelLabel a, b;
    setUpStatus(a);
    b.resize(180, 14);
    b.InitializeMe(QStringLiteral("Trn NRPN Index: 23 Val: 64"), QStringLiteral("Monospace"), 10, 0xFFFFFF, false, 1, 0xFF0000);
    a.Caption(QStringLiteral("Trn NRPN Index: 23 Val: 64"));
    // The picture holds a text once the label has been painted since.
    render(a);
    render(b);
    EXPECT_EQ(a.PPP, b.PPP) << "font name, justification and background colour are kept only";
    EXPECT_EQ(a.Caption(), QStringLiteral("Trn NRPN Index: 23 Val: 64"));
    // The two fields are plain members. Giving the label its own text again asks for a new
    // drawing, in which the new values have to show.
    b.OffsetTop = 2;
    b.Bold = true;
    b.Caption(b.Caption());
    render(b);
    EXPECT_NE(a.PPP, b.PPP);
    // The lowest ink row of b must lie exactly 2 below that of a, which is its OffsetTop of 2; the
    // bolder letters still end on their baseline.
    EXPECT_EQ(ink(render(b), b.rect(), 0xD27B08).bottom(), ink(render(a), a.rect(), 0xD27B08).bottom() + 2);
}

TEST_F(KelLabelTest, TextIsCutAtThePicturesEdgeWhichKeepsItsFirstSize)
{
    KelLabel label;
    setUpStatus(label);
    label.Caption(QStringLiteral("Rec. NRPN Index: 131 Val: 7 and a tail that does not fit in 180 pixels"));
    // Looks at the last ten columns, x = 170 to 179. Ink there shows that the long text runs on to
    // the edge instead of being shortened or dropped.
    EXPECT_NE(ink(render(label), QRect(170, 0, 10, 14), 0xD27B08), QRect()) << "text up to the edge";
    // The label grows before the next text, so that a picture remade at the new size would be
    // noticed by its size and by the pixels beyond the old one.
    label.setBounds(0, 0, 260, 20);
    label.Caption(QStringLiteral("Trn"));
    const QImage image = render(label);
    EXPECT_EQ(label.PPP.size(), QSize(180, 14));
    EXPECT_EQ(rgb(image, 179, 13), 0xD27B08u);
    // x = 180 is the first column right of the picture and y = 14 the first row below it. Both
    // must still show what lay under the label. The mask removes the alpha byte, which rgb does
    // not return.
    EXPECT_EQ(rgb(image, 180, 5), HOST & 0xFFFFFF);
    EXPECT_EQ(rgb(image, 10, 14), HOST & 0xFFFFFF);
}

TEST_F(KelLabelTest, OnScreenTheHostShowsWhereThePictureDoesNotCoverTheLabel)
{
    // The label paints every pixel it covers itself only while its picture
    // covers it: grown past the picture, the host's own colour shows beside
    // it, whatever colour the host takes meanwhile.
    QWidget host;
    host.resize(300, 40);
    host.setAutoFillBackground(true);
    // Changes the host's ground and lets the paint happen at once. Without processEvents a grab
    // could still show the colour before.
    auto paintHost = [&](QRgb colour) {
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(colour));
        host.setPalette(palette);
        host.update();
        QCoreApplication::processEvents();
    };
    paintHost(0x00FF00);
    // The host is the label's parent and deletes it, hence the plain new. The set-up only resizes
    // the label, so it stays at the host's top-left corner and the points below serve for both.
    auto* label = new KelLabel(&host);
    setUpStatus(*label);
    host.show();
    // Grabbing has a meaning only once the window is on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    label->Caption(QStringLiteral("Trn NRPN Index: 21 Val: 64"));
    QCoreApplication::processEvents();
    // Each call grabs the window again, so the colours come from what the screen shows and not
    // from a separate rendering of the label.
    auto screen = [&] { return host.screen()->grabWindow(host.winId()).toImage(); };
    paintHost(0x0000FF);
    EXPECT_EQ(rgb(screen(), 179, 13), 0xD27B08u) << "the label's own ground, on the host's new colour";
    label->Caption(QStringLiteral("Trn NRPN Index: 21 Val: 65"));
    QCoreApplication::processEvents();
    // Images of different formats do not compare equal, so both sides are brought to RGB32 first.
    EXPECT_EQ(screen().copy(0, 0, 180, 14).convertToFormat(QImage::Format_RGB32),
              label->PPP.convertToFormat(QImage::Format_RGB32))
        << "the picture, copied as it is";
    // Now 80 columns and 6 rows of the label lie outside its picture. The host changes colour once
    // more, so an old colour left there would be seen.
    label->setBounds(0, 0, 260, 20);
    QCoreApplication::processEvents();
    paintHost(0x00FFFF);
    const QImage shown = screen();
    EXPECT_EQ(rgb(shown, 179, 13), 0xD27B08u);
    EXPECT_EQ(rgb(shown, 200, 5), 0x00FFFFu) << "beside the picture";
    EXPECT_EQ(rgb(shown, 10, 17), 0x00FFFFu) << "below the picture";
}

TEST_F(KelLabelTest, BeforeItsSetUpItKeepsTheTextAndDrawsNothing)
{
    // InitializeMe is left out: the text can be read back, but all 50 * 14 = 700 pixels keep the
    // host's colour.
    KelLabel label;
    label.resize(50, 14);
    label.Caption(QStringLiteral("Trn"));
    EXPECT_EQ(label.Caption(), QStringLiteral("Trn"));
    EXPECT_EQ(count(render(label), label.rect(), HOST), 50 * 14);
}

TEST_F(KelLabelTest, AClickChangesNothingAndSendsNothing)
{
    KelLabel label;
    setUpStatus(label);
    const QImage before = render(label);
    // Messages sent earlier are forgotten, so the list checked at the end can hold only what the
    // click sent.
    TestEnvironment::midi().clearSent();
    pointer::click(label, QPoint(20, 7));
    EXPECT_EQ(render(label), before);
    EXPECT_EQ(label.Caption(), QStringLiteral("Trn"));
    EXPECT_TRUE(TestEnvironment::midi().sent().isEmpty());
}

TEST_F(KelLabelTest, TextsSetBeforeThePaintAreDrawnOnceTheLastOne)
{
    KelLabel label;
    setUpStatus(label);
    render(label);
    // The key changes when the image is altered, so an equal key later shows that nothing was
    // drawn into it, not even the same pixels again.
    const qint64 drawn = label.PPP.cacheKey();
    for (const char* text : {"Trn NRPN Index: 21 Val: 64", "Trn NRPN Index: 22 Val: 3", "Trn Prg Chng No. 5"})
        label.Caption(QString::fromLatin1(text));
    EXPECT_EQ(label.PPP.cacheKey(), drawn) << "nothing is drawn before the label is painted";
    KelLabel alone;
    setUpStatus(alone);
    alone.Caption(QStringLiteral("Trn Prg Chng No. 5"));
    // This paint draws the waiting text. Traces of the two texts that were replaced would make the
    // picture differ from that of the label which had only the last one.
    EXPECT_EQ(render(label), render(alone));
    EXPECT_EQ(label.PPP, alone.PPP);
}

TEST_F(KelLabelTest, ATextDrawnOverAnotherLooksAsIfDrawnAlone)
{
    const QString tooLong = QStringLiteral("Rec. NRPN Index: 131 Val: 7 and a tail that does not fit in 180 pixels");
    const QString cases[][2] = {
        {QStringLiteral("Trn NRPN Index: 21 Val: 64"), QStringLiteral("Trn NRPN Index: 21 Val: 65")},
        {QStringLiteral("Trn NRPN Index: 21 Val: 9"), QStringLiteral("Trn NRPN Index: 21 Val: 100")},
        {QStringLiteral("Trn NRPN Index: 21 Val: 100"), QStringLiteral("Trn NRPN Index: 21 Val: 9")},
        {QStringLiteral("Trn NRPN Index: 1 Val: 64"), QStringLiteral("Trn NRPN Index: 115 Val: 64")},
        {QStringLiteral("Trn NRPN Index: 21 Val: 64"), QStringLiteral("Rec. NRPN Index: 21 Val: 64")},
        {QStringLiteral("Trn Prg Chng No. 5"), QStringLiteral("Trn Prg Chng No. 15")},
        {QStringLiteral("AVAVAV Tracy 7"), QStringLiteral("AVAVAV Tracy 8")},
        {QStringLiteral("Trn NRPN Index: 21 Val: 64"), QStringLiteral("Trn NRPN Index: 21 Val: 64")},
        {QStringLiteral("Trn"), QString()},
        {QString(), QStringLiteral("Trn")},
        {tooLong, QStringLiteral("Rec. NRPN Index: 131 Val: 8")},
        {QStringLiteral("Rec. NRPN Index: 131 Val: 8"), tooLong},
        {tooLong, tooLong + QStringLiteral("!")},
        // Letters the font joins or stacks, and one from another font.
        {QStringLiteral("Trn Chng off"), QStringLiteral("Trn Chng offi")},
        {QStringLiteral("Trn Chng e"), QStringLiteral("Trn Chng e\u0301")},
        {QStringLiteral("Trn Chng 5"), QString::fromUtf8("Trn Chng 5 \xF0\x9D\x93\x90")},
        {QString::fromUtf8("Trn Chng 5 \xF0\x9D\x93\x90"), QString::fromUtf8("Trn Chng 6 \xF0\x9D\x93\x90")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0].toStdString() + " -> " + c[1].toStdString());
        expectDrawnAsAlone(c[0], c[1]);
    }
    // A knob turned through its values and a received stream, one text over
    // the other, the letters of each at their places to the pixel.
    KelLabel over;
    setUpStatus(over);
    // 131 values in each of three formats. The steps from 9 to 10 and from 99 to 100 move what
    // follows the number, and a new format changes the text from its first letters on.
    for (const char* format : {"Trn NRPN Index: 21 Val: %1", "Rec. NRPN Index: %1 Val: 7", "Trn Prg Chng No. %1"})
        for (int v = 0; v <= 130; ++v) {
            const QString text = QString::fromLatin1(format).arg(v);
            over.Caption(text);
            render(over);
            // A new label for each text, so its picture cannot hold anything of an earlier one,
            // while over is kept through all three formats.
            KelLabel alone;
            setUpStatus(alone);
            alone.Caption(text);
            render(alone);
            // Stops at the first difference, since each later picture is drawn over the one that
            // went wrong.
            ASSERT_EQ(over.PPP, alone.PPP) << text.toStdString();
        }
}
