// The owner-drawn program lists: rows on the LCD strip with a colour per
// column, the selected row nearly white, black below the last row, and the
// settings they force when they open.

#include "Probe.h"

#include "controls/List_BoxClass.h"
#include "core/app/BundleItems.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Fixture for the list tests. Each test gets a fresh host widget, which is the parent of every
// list made on it.
class ListTest : public ::testing::Test {
protected:
    // A three-column list with room for 8 rows of 22.
    oList_BoxClass& list(int rows)
    {
        // The host owns the list as its Qt parent and deletes it after the test body, so the
        // returned reference stays valid and no test deletes it.
        auto* l = new oList_BoxClass(&host);
        // Without a scroll bar the three columns, 60 + 140 + 100, fill the 300 pixels exactly.
        l->SetScrollBarVertical(false);
        l->setGeometry(0, 0, 300, 176);
        l->SetColumnCount(3);
        l->SetColumnWidths(QStringLiteral("60,140,100"));
        // Opening runs here and forces its settings, among them the row height of 22. Qt polishes
        // a widget once, so a test may change these settings afterwards and the ensurePolished()
        // in probe::shot does not force them again.
        l->ensurePolished();
        for (int r = 0; r < rows; ++r)
            l->AddRow(QStringList{QStringLiteral("A:%1").arg(r + 1), QStringLiteral("Name %1").arg(r),
                                  QStringLiteral("Bass")});
        return *l;
    }

    QWidget host;
};

// The colour is one of the LCD picture's on that line (a row takes the
// picture's lines unscaled and its 240 columns stretched across each cell).
bool fromLcd(QRgb colour, int y)
{
    const QImage picture = ZuLCD_2();
    for (int x = 0; x < 240; ++x)
        if ((picture.pixel(x, y) | 0xFF000000u) == colour)
            return true;
    return false;
}

} // namespace

TEST_F(ListTest, RowsLieOnTheLcdStripAndTheRestIsBlack)
{
    oList_BoxClass& l = list(3);
    const QImage shot = probe::shot(l);
    for (int row = 0; row < 3; ++row)
        for (const int x : {1, 61, 201}) // the start of each column's strip
            for (const int y : {0, 5, 20})
                EXPECT_TRUE(fromLcd(probe::at(shot, x, row * 22 + y), y)) << row << " at " << x << "," << y;
    // Three rows of 22 end at y 66.
    EXPECT_TRUE(probe::filled(shot, QRect(0, 66, 300, 176 - 66), 0xFF000000));
}

TEST_F(ListTest, EachColumnHasItsColourAndTheSelectedRowIsNearlyWhite)
{
    oList_BoxClass& l = list(3);
    l.SetListIndex(1);
    const QImage shot = probe::shot(l);
    const QRect row0(0, 0, 300, 22);
    // The tolerance is left at 0, so only pixels of exactly the pen's colour count.
    EXPECT_GT(probe::count(shot, row0.intersected(QRect(0, 0, 60, 22)), List_BoxClass::TEXT_COLUMN0), 0);
    EXPECT_GT(probe::count(shot, row0.intersected(QRect(60, 0, 140, 22)), List_BoxClass::TEXT_COLUMN1), 0);
    EXPECT_GT(probe::count(shot, row0.intersected(QRect(200, 0, 100, 22)), List_BoxClass::TEXT_COLUMN2), 0);
    // Row 1 covers y 22 to 43.
    for (const QRect column : {QRect(0, 22, 60, 22), QRect(60, 22, 140, 22), QRect(200, 22, 100, 22)}) {
        EXPECT_GT(probe::count(shot, column, List_BoxClass::TEXT_SELECTED), 0) << column.x();
        EXPECT_EQ(probe::count(shot, column, List_BoxClass::TEXT_COLUMN0), 0) << column.x();
        EXPECT_EQ(probe::count(shot, column, List_BoxClass::TEXT_COLUMN2), 0) << column.x();
    }
    // The list lays its own selection over the strip.
    EXPECT_FALSE(fromLcd(probe::at(shot, 290, 30), 8));
    EXPECT_TRUE(fromLcd(probe::at(shot, 290, 8), 8));

    l.SetListIndex(-1);
    // With the selection cleared, row 1 must get its column colours back.
    const QImage none = probe::shot(l);
    EXPECT_EQ(probe::count(none, QRect(0, 0, 300, 66), List_BoxClass::TEXT_SELECTED), 0);
    EXPECT_GT(probe::count(none, QRect(0, 22, 60, 22), List_BoxClass::TEXT_COLUMN0), 0);
}

TEST_F(ListTest, AFourthColumnKeepsTheListsOwnTextColour)
{
    oList_BoxClass& l = list(0);
    // The columns are set anew after list() has opened the control. The fourth starts at 60 + 60 +
    // 60 = 180.
    l.SetColumnCount(4);
    l.SetColumnWidths(QStringLiteral("60,60,60,120"));
    l.AddRow(QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("WWWW")});
    const QImage shot = probe::shot(l);
    EXPECT_GT(probe::count(shot, QRect(180, 0, 120, 22), l.palette().text().color().rgb()), 0);
}

TEST_F(ListTest, OpeningForcesRowHeightFontAndGridLinesAfterTellingTheHost)
{
    // Built directly rather than with list(), because the handler must be connected before the
    // list is polished.
    oList_BoxClass l(&host);
    l.SetDefaultRowHeight(20);
    l.GridLinesHorizontal = 2;
    long long seen = 0;
    // The handler still sees the host's row height of 20, and the text size it sets itself is
    // overwritten with 12: the signal comes first, the forced values after it.
    QObject::connect(&l, &List_BoxClass::OpenMe, [&] {
        seen = l.DefaultRowHeight();
        l.TextSize = 20;
    });
    l.ensurePolished();
    EXPECT_EQ(seen, 20);
    EXPECT_EQ(l.DefaultRowHeight(), 22);
    EXPECT_EQ(l.TextSize, 12);
    EXPECT_EQ(l.GridLinesHorizontal, 0);

    l.SetColumnCount(3);
    // A refresh also puts the column count back to 1.
    l.RefreshMe();
    EXPECT_EQ(l.ColumnCount(), 1);
}

TEST_F(ListTest, AListWithoutRowHeightOrRowsDrawsAndTakesInput)
{
    oList_BoxClass& l = list(5);
    // Set after opening, which would otherwise force it back to 22.
    l.SetDefaultRowHeight(0);
    QSignalSpy changed(&l, &ListBox::Change);
    probe::shot(l);
    probe::click(l, QPoint(50, 50));
    EXPECT_EQ(changed.size(), 0) << "a press finds no row without a row height";
    // With nothing selected, Down goes to row 0 and raises the one Change counted below.
    probe::key(l, Qt::Key_Down);
    EXPECT_EQ(l.ListIndex(), 0) << "the key still selects";
    EXPECT_EQ(changed.size(), 1);
    probe::wheel(l, QPoint(50, 50), -120);
    EXPECT_EQ(l.ScrollPosition(), 0);

    oList_BoxClass& empty = list(0);
    probe::shot(empty);
    probe::click(empty, QPoint(50, 50));
    probe::key(empty, Qt::Key_Down);
    EXPECT_EQ(empty.ListIndex(), -1);
}

TEST_F(ListTest, RowsAddedInOneStepAreRowsLikeAnyOtherAndTheScrollBarCoversThem)
{
    oList_BoxClass& l = list(2);
    l.SetScrollBarVertical(true);
    // The new rows follow the two existing ones as rows 2 to 41. A count of zero or less adds
    // nothing.
    l.AddRows(40, QStringLiteral("same"));
    l.AddRows(0, QStringLiteral("none"));
    l.AddRows(-3, QStringLiteral("none"));
    ASSERT_EQ(l.RowCount(), 42);
    EXPECT_EQ(l.CellText(2, 0), QStringLiteral("same"));
    l.SetCellText(5, 0, QStringLiteral("own"));
    // Column 1 had no text in these rows. Giving row 6 one must leave row 7 empty there.
    l.SetCellText(6, 1, QStringLiteral("second"));
    EXPECT_EQ(l.CellText(5, 0), QStringLiteral("own"));
    EXPECT_EQ(l.CellText(4, 0), QStringLiteral("same")) << "a row given a text of its own changes no other";
    EXPECT_EQ(l.CellText(7, 1), QString());
    EXPECT_EQ(l.CellText(6, 1), QStringLiteral("second"));
    l.SetScrollPosition(1000);
    EXPECT_EQ(l.ScrollPosition(), 42 - l.RowsThatFit()) << "the bar reaches the last row";
}
