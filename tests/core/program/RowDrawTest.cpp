/*
 * Paints program rows into off-screen images and finds each text again by its colour. The fixture
 * fills one program with a patterned block, draw() renders it in one of three styles, and where()
 * reduces the pixels of a colour to a bounding box whose edges the tests compare with the expected
 * columns and baselines. Some tests write a byte straight into the program's data and draw again,
 * which shows that a row follows the bytes the block holds at that moment.
 */
#include "ProgramFixture.h"

#include "core/base/Formats.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/params/ModuleNew.h"
#include "core/program/MH_Program.h"
#include "support/LibrarianFixture.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace ProgramFixture;

namespace {

class RowDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        useResources();
        ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
        librarian::newLibrary();
        QByteArray block = patterned(0, "Row Program");
        block[95] = char(120); // tempo
        block[97] = char(0);   // arpeggiator mode off
        block[117] = char(1);  // "Keys"
        program.SetData(block);
    }

    enum Style { Expanded, NameCategory, NameOnly };

    QImage draw(Style style, bool selected, int w, int h, long long bank = 0, long long number = 0)
    {
        QImage image(w, h, QImage::Format_RGB32);
        // A new QImage has undefined pixels, and where() could find a searched colour among them,
        // so the image is filled first.
        image.fill(Qt::white);
        QPainter g(&image);
        switch (style) {
        case Expanded:
            program.ROW_DRAW_exp(selected, bank, number, g, QSizeF(w, h), 24);
            break;
        case NameCategory:
            program.ROW_DRAW_ncat(selected, bank, number, g, QSizeF(w, h));
            break;
        case NameOnly:
            program.ROW_DRAW_nn(selected, bank, number, g, QSizeF(w, h));
            break;
        }
        return image;
    }

    // The box of the pixels that are (nearly) the colour, or an empty box.
    static QRect where(const QImage& image, QRgb colour, const QRect& area = QRect())
    {
        const QRect a = area.isNull() ? image.rect() : area;
        // A default QRect is empty, and uniting it with the first matching pixel gives just that
        // pixel, so the box stays empty when nothing matches.
        QRect box;
        for (int y = a.top(); y <= a.bottom(); ++y)
            for (int x = a.left(); x <= a.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                // The three channel differences are added up. The normal and the selected label
                // colour, ECB613 and F0C646, differ by 4 + 16 + 51 = 71, so a limit of 6 keeps
                // them apart.
                if (qAbs(qRed(p) - qRed(colour)) + qAbs(qGreen(p) - qGreen(colour)) + qAbs(qBlue(p) - qBlue(colour)) <= 6)
                    box |= QRect(x, y, 1, 1);
            }
        return box;
    }

    MH_Program program;
};

} // namespace

TEST(ProgramLabel, BankLetterAndThreeDigitsInsideBanksZeroToThree)
{
    EXPECT_EQ(Module_GenSupport::FormatPrg(0, 0), QStringLiteral("A: 001"));
    EXPECT_EQ(Module_GenSupport::FormatPrg(3, 127), QStringLiteral("D: 128"));
    EXPECT_EQ(Module_GenSupport::FormatPrg(1, 41), QStringLiteral("B: 042"));
    // Outside banks 0 to 3 there is no letter and no padding, just the zero-based number plus one:
    // 4 gives "5".
    EXPECT_EQ(Module_GenSupport::FormatPrg(7, 4), QStringLiteral("5"));
    EXPECT_EQ(Module_GenSupport::FormatPrg(-1, 99), QStringLiteral("100"));
}

TEST_F(RowDrawTest, ExpandedRowPlacesEachItemInItsColour)
{
    const QImage row = draw(Expanded, false, 240, 48);
    // Texts sit on their baselines at their x positions.
    const QRect label = where(row, 0xECB613);
    const QRect name = where(row, 0xF4F4F4);
    const QRect category = where(row, 0x8BB5E2);
    const QRect tempo = where(row, 0x51C7FF);
    ASSERT_FALSE(label.isEmpty());
    ASSERT_FALSE(name.isEmpty());
    ASSERT_FALSE(category.isEmpty());
    ASSERT_FALSE(tempo.isEmpty());
    // The edges are ranges because a glyph may begin a little right of its text position. The
    // label has to end before 66, where the name's column begins.
    EXPECT_GE(label.left(), 6);
    EXPECT_LT(label.left(), 10);
    EXPECT_LE(label.bottom(), 15);
    EXPECT_GE(label.bottom(), 12);
    EXPECT_LT(label.right(), 66);
    EXPECT_GE(name.left(), 66);
    EXPECT_LE(name.bottom(), 15);
    EXPECT_GE(category.left(), 8);
    EXPECT_LE(category.bottom(), 42);
    EXPECT_GE(category.top(), 30);
    EXPECT_GE(tempo.left(), 186);
    EXPECT_LT(tempo.left(), 190);
    EXPECT_LE(tempo.bottom(), 42);
    EXPECT_TRUE(where(row, 0xE18324).isEmpty()) << "no ARP mark without an arpeggiator mode";

    // The separator: the last line in 8F8F8F across the row.
    EXPECT_EQ(where(row, 0x8F8F8F, QRect(0, 47, 240, 1)), QRect(0, 47, 240, 1));
    // The background strip shows where no text is drawn.
    EXPECT_EQ(row.pixel(2, 30), STRIP_LEFT);
    // Both sample points keep to the row's outer edges, at x 2 and x 237, away from the texts.
    EXPECT_EQ(row.pixel(237, 30), STRIP_RIGHT);

    (*program.Data)[97] = char(3);
    // With byte 97 at 3 the mark appears between the name and the tempo, in columns 142 to 185.
    const QImage arp = draw(Expanded, false, 240, 48);
    const QRect mark = where(arp, 0xE18324);
    ASSERT_FALSE(mark.isEmpty());
    EXPECT_GE(mark.left(), 142);
    EXPECT_LT(mark.left(), 146);
    EXPECT_LT(mark.right(), 186);
    EXPECT_EQ(where(arp, 0x51C7FF), tempo) << "the tempo does not move";
}

TEST_F(RowDrawTest, SelectedRowsUseTheSelectionColours)
{
    const QImage exp = draw(Expanded, true, 240, 48);
    // pixel() returns an opaque alpha for this format, so the expected value carries FF in front;
    // where() ignores alpha and takes its colours without it.
    EXPECT_EQ(exp.pixel(2, 30), 0xFF0078D7);
    EXPECT_FALSE(where(exp, 0xF0C646).isEmpty());
    EXPECT_FALSE(where(exp, 0xFFFFFE).isEmpty());
    EXPECT_FALSE(where(exp, 0xC4ECFF).isEmpty());
    EXPECT_TRUE(where(exp, 0xECB613).isEmpty());

    const QImage ncat = draw(NameCategory, true, 240, 32);
    EXPECT_EQ(ncat.pixel(2, 25), 0xFF0078D7);
    const QImage nn = draw(NameOnly, true, 240, 20);
    EXPECT_EQ(nn.pixel(2, 17), 0xFF000000) << "the name-only style selects in black";
    EXPECT_FALSE(where(nn, 0xF0C646).isEmpty());
    EXPECT_EQ(where(nn, 0x8F8F8F, QRect(0, 19, 240, 1)), QRect(0, 19, 240, 1));
}

TEST_F(RowDrawTest, ShorterStylesDrawTheirItemsOnly)
{
    const QImage ncat = draw(NameCategory, false, 240, 32);
    const QRect category = where(ncat, 0x8BB5E2);
    ASSERT_FALSE(category.isEmpty());
    // In this style the category starts at 100 or further right, not near the left edge as in the
    // expanded row.
    EXPECT_GE(category.left(), 100);
    EXPECT_LE(category.bottom(), 28);
    EXPECT_LE(where(ncat, 0xF4F4F4).bottom(), 15);
    EXPECT_TRUE(where(ncat, 0x51C7FF).isEmpty());

    const QImage nn = draw(NameOnly, false, 240, 20);
    EXPECT_LE(where(nn, 0xECB613).bottom(), 13);
    EXPECT_GE(where(nn, 0xF4F4F4).left(), 66);
    EXPECT_TRUE(where(nn, 0x8BB5E2).isEmpty());
}

TEST_F(RowDrawTest, TheLeft240ColumnsOfTheStripAreStretchedOverTheRow)
{
    const QImage wide = draw(NameOnly, false, 480, 20);
    EXPECT_TRUE(where(wide, STRIP_UNUSED).isEmpty());
    // The strip changes colour in the middle of its 240 used columns. At a width of 480 the change
    // falls at 240, so 236 comes from source column 118 and 244 from 122.
    EXPECT_EQ(wide.pixel(236, 17), STRIP_LEFT);
    EXPECT_EQ(wide.pixel(244, 17), STRIP_RIGHT);
    EXPECT_EQ(wide.pixel(478, 17), STRIP_RIGHT);

    const QImage narrow = draw(NameOnly, false, 120, 20);
    EXPECT_TRUE(where(narrow, STRIP_UNUSED).isEmpty());
    // Here the row is half as wide as the used strip and the change falls at 60: 58 comes from
    // column 116, 62 from 124.
    EXPECT_EQ(narrow.pixel(58, 17), STRIP_LEFT);
    EXPECT_EQ(narrow.pixel(62, 17), STRIP_RIGHT);
}

TEST_F(RowDrawTest, AStrayCategoryByteDrawsCategoryZero)
{
    (*program.Data)[117] = char(1);
    const QRect keys = where(draw(NameCategory, false, 240, 32), 0x8BB5E2);
    (*program.Data)[117] = char(250);
    // Category 0 gets the text that category 1 drew before, so equal boxes mean that byte 250 was
    // drawn with entry 0's label.
    new_sup_module::PLIB->Cat_Label[0] = QStringLiteral("Keys");
    EXPECT_EQ(where(draw(NameCategory, false, 240, 32), 0x8BB5E2), keys);
}
