// The program grid's layouts and what it draws: rows on the row strip or the
// selection colour with the host's texts, the band below the last row, the
// outline, and its own scroll bar with the thumb where the position puts it.

#include "GridFixture.h"

#include "core/app/BundleItems.h"

namespace {

constexpr QRgb BACK_SEL = 0xFF4E4E4E;
constexpr QRgb GRID = 0xFF7C7C7C;
constexpr QRgb BLACK = 0xFF000000;
constexpr QRgb TRACK = 0xFF454545;
constexpr QRgb TRACK_FRAME = 0xFF858585;

QRgb stripTop()
{
    return Plistrow().pixel(0, 0) | 0xFF000000u;
}

// Bright pixels: the ink of the light texts.
int ink(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) > 150)
                ++n;
    return n;
}

} // namespace

TEST_F(GridTest, StylesSetTheirLayoutAndAnyOtherStyleOnlyItsNumber)
{
    KelGridCont& g = grid(208, 154, 10);
    g.Set_Style(0);
    EXPECT_EQ(g.Cols, 5);
    EXPECT_EQ(g.Rows, 128);
    EXPECT_EQ(g.RowHeight, 46);
    EXPECT_EQ(g.ColWidth, (std::array<long long, 6>{40, 140, 140, 20, 20, 20}));
    EXPECT_EQ(g.TextSizes, (std::array<long long, 6>{12, 12, 11, 10, 10, 10}));
    EXPECT_EQ(g.TextLefts, (std::array<long long, 6>{6, 6, 116, 90, 130, 170}));
    EXPECT_EQ(g.TextTops, (std::array<long long, 6>{13, 27, 41, 13, 13, 13}));
    EXPECT_EQ(g.Color_Fore[2], 0xFF61D0DAu);
    EXPECT_EQ(g.Color_Fore[5], 0xFFE85757u);
    EXPECT_EQ(g.Color_ForeSel[3], 0xFFFFFFFFu);
    EXPECT_EQ(g.Color_ForeSel[4], 0xFF009FECu);

    g.Set_Style(1);
    EXPECT_EQ(g.Cols, 1);
    EXPECT_EQ(g.Rows, 127);
    EXPECT_EQ(g.RowHeight, 22);
    EXPECT_EQ(g.TextLefts[0], 4);
    EXPECT_EQ(g.TextLefts[1], 64);
    EXPECT_EQ(g.Color_Fore[1], 0xFF5BD3F7u);
    EXPECT_EQ(g.Color_BackSel, BACK_SEL);
    EXPECT_EQ(g.Color_Grid, GRID);

    g.Row = 3;
    g.TopIndex = 2;
    g.Set_Style(2);
    EXPECT_EQ(g.Style, 2);
    EXPECT_EQ(g.Rows, 127);
    EXPECT_EQ(g.RowHeight, 22);
    EXPECT_EQ(g.Row, 3);
    EXPECT_EQ(g.TopIndex, 2);
}

TEST_F(GridTest, AnOpenMeThatAnswersTrueKeepsTheDesignAndAStyleZeroGridStillTakesDrops)
{
    KelGridCont keep(host.get());
    keep.Style = 0;
    int asked = 0;
    keep.OpenMe = [&] {
        ++asked;
        return true;
    };
    keep.ensurePolished();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(keep.Rows, 0);
    EXPECT_EQ(keep.RowHeight, 0);
    EXPECT_EQ(keep.Color_Grid, BLACK);
    EXPECT_TRUE(keep.acceptDrops());

    EXPECT_FALSE(grid(208, 154, 10, 1).acceptDrops()) << "a style-1 grid takes no drops";
}

TEST_F(GridTest, TheRangeLeavesOneEmptyRowAtTheEnd)
{
    struct Case {
        long long rows;
        bool visible;
        long long max;
    };
    for (const Case c : {Case{128, true, 122}, Case{8, true, 2}, Case{7, false, 6}}) {
        KelGridCont& g = grid(208, 154, c.rows);
        g.SetMax();
        EXPECT_EQ(g.scrollVisible, c.visible) << c.rows;
        EXPECT_EQ(g.Max, c.max) << c.rows;
    }
}

TEST_F(GridTest, RowsShowTheStripOrTheSelectionWithTheHostsTexts)
{
    KelGridCont& g = grid(208, 154, 128);
    g.ListIndex(2);
    const QImage shot = probe::shot(g);
    // Row 1 (y 22 to 43): the strip, the light texts, the grid line.
    EXPECT_EQ(probe::at(shot, 180, 22), stripTop());
    EXPECT_GT(probe::count(shot, QRect(4, 22, 60, 21), 0xFFEFEFEF), 0) << "the label";
    EXPECT_GT(probe::count(shot, QRect(64, 22, 120, 21), 0xFF5BD3F7), 0) << "the name";
    EXPECT_EQ(probe::at(shot, 100, 43), GRID);
    // Row 2, selected (y 44 to 65): filled, white label, the name keeps its colour.
    EXPECT_EQ(probe::at(shot, 180, 46), BACK_SEL);
    EXPECT_EQ(probe::at(shot, 2, 60), BACK_SEL);
    EXPECT_GT(probe::count(shot, QRect(4, 44, 60, 21), 0xFFFFFFFF), 0);
    EXPECT_GT(probe::count(shot, QRect(64, 44, 120, 21), 0xFF5BD3F7), 0);
    EXPECT_EQ(probe::at(shot, 100, 65), GRID);
    // The outline along the left and top edges of the rows.
    EXPECT_EQ(probe::at(shot, 0, 30), GRID);
    EXPECT_EQ(probe::at(shot, 100, 0), GRID);
    // The four columns between the rows and the scroll bar are never painted.
    for (int x = 188; x < 192; ++x)
        EXPECT_TRUE(probe::untouched(shot, x, 70)) << x;
    // The scroll bar: arrows at both ends, the track, the thumb at the top.
    EXPECT_TRUE(probe::drawnAt(shot, Top_Ver(), 192, 0));
    EXPECT_TRUE(probe::drawnAt(shot, Bottom_Ver(), 192, 138));
    EXPECT_TRUE(probe::drawnAt(shot, Thumb_Ver(), 192, 16));
    EXPECT_EQ(probe::at(shot, 200, 16 + 42 + 5), TRACK);
    EXPECT_EQ(probe::at(shot, 192, 100), TRACK_FRAME);
}

TEST_F(GridTest, TheSelectedRowsTextsAreBold)
{
    KelGridCont& g = grid(208, 154, 10);
    g.GetCaption = [](long long, long long column) {
        return column == 0 ? QStringLiteral("B: 128") : QString();
    };
    g.ListIndex(1);
    const QImage shot = probe::shot(g);
    EXPECT_GT(ink(shot, QRect(4, 23, 60, 18)), ink(shot, QRect(4, 1, 60, 18)) * 5 / 4);
}

TEST_F(GridTest, ScrolledToTheEndTheBandBelowTheLastRowIsFilled)
{
    KelGridCont& g = grid(208, 154, 128);
    g.Value = 122;
    g.TopIndex = 122;
    const QImage one = probe::shot(g);
    // Rows 122 to 127 take y 0 to 131.
    EXPECT_EQ(probe::at(one, 100, 131), GRID);
    EXPECT_EQ(probe::at(one, 100, 140), BLACK);
    // Style 1: the fill covers the outline's sides and bottom along the band.
    EXPECT_EQ(probe::at(one, 0, 140), BLACK);
    EXPECT_EQ(probe::at(one, 187, 140), BLACK);
    EXPECT_EQ(probe::at(one, 100, 153), BLACK);
    EXPECT_EQ(probe::at(one, 0, 100), GRID);

    KelGridCont& zero = grid(208, 154, 128, 0);
    zero.SetMax();
    ASSERT_EQ(zero.Max, 126);
    zero.Value = 126;
    zero.TopIndex = 126;
    const QImage shot = probe::shot(zero);
    EXPECT_EQ(probe::at(shot, 100, 120), BLACK);
    EXPECT_EQ(probe::at(shot, 0, 120), GRID) << "style 0 keeps the outline";
    EXPECT_EQ(probe::at(shot, 100, 153), GRID);
}

TEST_F(GridTest, TheThumbTakesTheSinglePrecisionStep)
{
    KelGridCont& g = grid(208, 154, 127);
    g.SetMax();
    ASSERT_EQ(g.Max, 121);
    g.Value = 121;
    EXPECT_EQ(g.CalculateTop(), 79) << "one short of the full travel";
    EXPECT_TRUE(probe::drawnAt(probe::shot(g), Thumb_Ver(), 192, 16 + 79));
    g.Value = 60;
    EXPECT_EQ(g.CalculateTop(), 39);
    EXPECT_TRUE(probe::drawnAt(probe::shot(g), Thumb_Ver(), 192, 16 + 39));
}

TEST_F(GridTest, OneRowMoreThanFitsIsDrawnCutAtTheBottom)
{
    KelGridCont& g = grid(210, 222, 128);
    const QImage shot = probe::shot(g);
    EXPECT_EQ(probe::at(shot, 100, 220), stripTop()) << "the eleventh row's top";
    KelGridCont& ten = grid(210, 222, 10);
    EXPECT_EQ(probe::at(probe::shot(ten), 100, 220), BLACK);
}

TEST_F(GridTest, WithoutATextHandlerRowsHaveBackgroundsAndLinesOnly)
{
    KelGridCont& g = grid(208, 154, 10);
    g.GetCaption = nullptr;
    const QImage shot = probe::shot(g);
    EXPECT_EQ(probe::count(shot, QRect(0, 0, 188, 154), 0xFFEFEFEF), 0);
    EXPECT_EQ(probe::count(shot, QRect(0, 0, 188, 154), 0xFF5BD3F7), 0);
    EXPECT_EQ(probe::at(shot, 100, 21), GRID);
    EXPECT_EQ(probe::at(shot, 180, 22), stripTop());
}

TEST_F(GridTest, AGridWithoutRowsPaintsNothing)
{
    KelGridCont& g = grid(208, 154, 0);
    const QImage shot = probe::shot(g);
    for (const QPoint p : {QPoint(10, 10), QPoint(100, 80), QPoint(200, 5), QPoint(200, 150)})
        EXPECT_TRUE(probe::untouched(shot, p.x(), p.y())) << p.x() << "," << p.y();
}

TEST_F(GridTest, WhileEveryRowFitsTheTrackShowsNoThumb)
{
    KelGridCont& g = grid(208, 154, 5);
    const QImage shot = probe::shot(g);
    EXPECT_TRUE(probe::drawnAt(shot, Top_Ver(), 192, 0));
    EXPECT_TRUE(probe::filled(shot, QRect(193, 17, 14, 120), TRACK));
}

// Rows that take no height, a range of nothing, a bar too short for its
// thumb or for any track: the grid draws and answers without failing.
TEST_F(GridTest, DegenerateSizesDrawAndTakeInput)
{
    KelGridCont flat(host.get());
    flat.OpenMe = [] { return true; }; // no layout: rows 0 pixels high
    flat.setGeometry(0, 0, 208, 154);
    flat.ensurePolished();
    flat.Rows = 10;
    flat.ResetTopIndex();
    QSignalSpy chosen(&flat, &KelGridCont::ValueChanged);
    probe::shot(flat);
    press(flat, QPoint(50, 60));
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(flat.Row, 0);
    EXPECT_FALSE(flat.scrollVisible);
    EXPECT_TRUE(probe::key(flat, Qt::Key_Down));
    EXPECT_EQ(flat.Row, 1);
    probe::hover(flat, QPoint(50, 60));
    EXPECT_TRUE(probe::wheel(flat, QPoint(50, 60), -120));
    EXPECT_EQ(flat.TopIndex, 0);

    // 74 high: the thumb has no room to travel; dragging it moves nothing.
    KelGridCont& still = grid(208, 74, 128);
    still.SetMax();
    ASSERT_TRUE(still.scrollVisible);
    probe::shot(still);
    press(still, QPoint(200, 20));
    probe::drag(still, QPoint(200, 60));
    probe::release(still, QPoint(200, 60));
    EXPECT_EQ(still.Value, 0);

    // Shorter than its two arrows, narrower than its scroll bar.
    for (const QSize size : {QSize(208, 20), QSize(10, 154), QSize(208, 10)}) {
        KelGridCont& tiny = grid(size.width(), size.height(), 128);
        probe::shot(tiny);
        press(tiny, QPoint(size.width() - 1, size.height() / 2));
        probe::drag(tiny, QPoint(size.width() - 1, size.height()));
        probe::release(tiny, QPoint(size.width() - 1, size.height()));
        press(tiny, QPoint(1, 1));
        probe::key(tiny, Qt::Key_Down);
        probe::hover(tiny, QPoint(1, 1));
        probe::wheel(tiny, QPoint(1, 1), -120);
        EXPECT_GE(tiny.Row, 0) << size.width() << "x" << size.height();
        EXPECT_LT(tiny.Row, 128);
        EXPECT_GE(tiny.TopIndex, 0);
    }
}
