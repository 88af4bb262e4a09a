// The program grid's mouse, wheel and keys: selecting rows, the double click,
// its scroll bar, the style-0 fields and menus, and the exchange drag.

#include "GridFixture.h"

#include "controls/ProgramDrag.h"
#include "core/banks/Bank_Module_Exchange.h"
#include "support/MidiFixture.h"
#include "support/gui/PointerEvents.h"
#include "support/gui/ScriptedDrags.h"


namespace {

// First argument of the i-th recorded emission. The emission must exist, so check the spy's size
// before calling.
long long firstArgument(const QSignalSpy& spy, int i = 0)
{
    return spy.at(i).at(0).toLongLong();
}

} // namespace

TEST_F(GridTest, APressSelectsItsRowEvenWhenSelectedAlready)
{
    KelGridCont& g = grid(208, 154, 128);
    QSignalSpy chosen(&g, &KelGridCont::ValueChanged);
    // Style-1 rows are 22 pixels high, so y 50 falls in row 2 (44 to 65). The second click hits
    // the same row, and still raises ValueChanged.
    click(g, QPoint(50, 50));
    click(g, QPoint(52, 50));
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(firstArgument(chosen, 0), 2);
    EXPECT_EQ(firstArgument(chosen, 1), 2);
    EXPECT_EQ(g.Row, 2);
}

TEST_F(GridTest, TwoQuickPressesAtOneSpotAreADoubleClickAndNothingElse)
{
    KelGridCont& g = grid(208, 154, 128);
    QSignalSpy chosen(&g, &KelGridCont::ValueChanged);
    QSignalSpy doubled(&g, &KelGridCont::mouse_DoubleClick);
    // The first press selects row 1 and raises the only ValueChanged of the pair; the second
    // raises mouse_DoubleClick instead.
    press(g, QPoint(50, 30));
    probe::release(g, QPoint(50, 30));
    ticks += 20; // a third of a second
    probe::click(g, QPoint(51, 31));
    EXPECT_EQ(doubled.size(), 1);
    EXPECT_EQ(chosen.size(), 1);
    // A third press at once is an ordinary press again.
    probe::click(g, QPoint(50, 70));
    EXPECT_EQ(doubled.size(), 1);
    EXPECT_EQ(chosen.size(), 2);
    EXPECT_EQ(g.Row, 3);
}

TEST_F(GridTest, TwoQuickPressesOnAScrollArrowScrollOnce)
{
    KelGridCont& g = grid(208, 154, 128);
    probe::shot(g);
    press(g, QPoint(200, 145));
    probe::release(g, QPoint(200, 145));
    ticks += 5;
    probe::click(g, QPoint(200, 145));
    // One arrow press moves ten rows. A second press taken as another step would give 20.
    EXPECT_EQ(g.Value, 10);
}

TEST_F(GridTest, TheScrollBarPagesByTenAndItsThumbFollowsThePointer)
{
    KelGridCont& g = grid(208, 154, 128);
    probe::shot(g);
    // At position 122 the last six rows, 122 to 127, are shown from the top.
    ASSERT_EQ(g.Max, 122);
    click(g, QPoint(200, 150));
    EXPECT_EQ(g.Value, 10) << "lower arrow";
    EXPECT_EQ(g.TopIndex, 10);
    // CalculateTop() counts from below the 16-pixel upper arrow. The thumb's last line is 16 + top
    // + 42, so one more pixel is the track. The value depends on the position, so it is asked for
    // again before the click above the thumb.
    const long long top = g.CalculateTop();
    click(g, QPoint(200, int(16 + top + 42 + 1)));
    EXPECT_EQ(g.Value, 20) << "track below the thumb";
    click(g, QPoint(200, 5));
    EXPECT_EQ(g.Value, 10) << "upper arrow";
    click(g, QPoint(200, int(16 + g.CalculateTop() - 1)));
    EXPECT_EQ(g.Value, 0) << "track above the thumb";

    // The thumb at position 0 lies from y 16 to 58, both ends included.
    struct Drag {
        // Pointer height at which the drag ends; it may lie outside the grid.
        int y;
        // Position expected there, for both Value and TopIndex.
        long long value;
    };
    // The expected values put the thumb's middle under the pointer, wherever the thumb was
    // grabbed. At position 0 the middle is at y 37 and 80 pixels of travel cover 122 rows: y 100
    // gives 63 * 122 / 80 = 96.07, so 96, and y 117 gives 122. Beyond either end the position
    // stays at 0 or 122.
    for (const Drag d : {Drag{37, 0}, Drag{100, 96}, Drag{117, 122}, Drag{150, 122}, Drag{-20, 0}}) {
        // Both are reset together, so that the thumb is back at the top and the press at y 58 hits
        // its last line.
        g.Value = 0;
        g.TopIndex = 0;
        press(g, QPoint(200, 58));
        ASSERT_TRUE(g.drag_On);
        probe::drag(g, QPoint(200, d.y));
        probe::release(g, QPoint(200, d.y));
        EXPECT_EQ(g.Value, d.value) << d.y;
        EXPECT_EQ(g.TopIndex, d.value) << d.y;
    }
    g.Value = 0;
    g.TopIndex = 0;
    press(g, QPoint(200, 59));
    EXPECT_FALSE(g.drag_On);
    EXPECT_EQ(g.Value, 10) << "one pixel below the thumb pages down";
}

TEST_F(GridTest, TheWheelMovesOneRowPerNotchOppositeWaysOverRowsAndBar)
{
    KelGridCont& g = grid(208, 154, 128);
    probe::shot(g);
    probe::hover(g, QPoint(50, 50));
    EXPECT_TRUE(probe::wheel(g, QPoint(50, 50), -120));
    EXPECT_EQ(g.TopIndex, 1) << "over the rows: later rows";
    EXPECT_EQ(g.Value, 1);
    // Small touchpad movements make a notch together.
    EXPECT_TRUE(probe::wheel(g, QPoint(50, 50), -60));
    EXPECT_EQ(g.TopIndex, 1);
    EXPECT_TRUE(probe::wheel(g, QPoint(50, 50), -60));
    EXPECT_EQ(g.TopIndex, 2);
    // The pointer is moved onto the bar before the wheel turns there, since the direction depends
    // on which part it is over.
    probe::hover(g, QPoint(200, 50));
    EXPECT_TRUE(probe::wheel(g, QPoint(200, 50), -120));
    EXPECT_EQ(g.TopIndex, 1) << "over the scroll bar the same turn shows earlier rows";
    EXPECT_TRUE(probe::wheel(g, QPoint(200, 50), 240));
    EXPECT_EQ(g.TopIndex, 3) << "two notches in one event: two rows";

    // Five rows of 22 take 110 of the 154 pixels, so there is nothing to scroll.
    KelGridCont& fits = grid(208, 154, 5);
    probe::hover(fits, QPoint(50, 50));
    EXPECT_TRUE(probe::wheel(fits, QPoint(50, 50), -120)) << "taken even with nothing to scroll";
    EXPECT_EQ(fits.TopIndex, 0);
}

TEST_F(GridTest, ArrowKeysStepTheSelectionAndScrollOneRowAtMost)
{
    KelGridCont& g = grid(208, 154, 128);
    probe::shot(g);
    QSignalSpy chosen(&g, &KelGridCont::ValueChanged);
    EXPECT_TRUE(probe::key(g, Qt::Key_Down));
    EXPECT_EQ(g.Row, 0) << "with no selection either key selects row 0";
    EXPECT_TRUE(probe::key(g, Qt::Key_Up));
    // The single event is the one from the first Down.
    EXPECT_EQ(chosen.size(), 1) << "the first row and up raises nothing";
    // ListIndex() selects silently, so it sets up a starting row without adding to the spy's
    // count.
    g.ListIndex(2);
    // Right acts like Down, and Left further on like Up.
    probe::key(g, Qt::Key_Right);
    EXPECT_EQ(g.Row, 3);
    EXPECT_EQ(g.TopIndex, 0) << "row 3 is wholly visible";
    // Row 6 is the last that fits, at y 132 to 153. Row 7 would start at 154, so the view moves on
    // by one row.
    g.ListIndex(6);
    probe::key(g, Qt::Key_Down);
    EXPECT_EQ(g.Row, 7);
    EXPECT_EQ(g.TopIndex, 1);
    probe::key(g, Qt::Key_Left);
    probe::key(g, Qt::Key_Up);
    EXPECT_EQ(g.Row, 5);
    EXPECT_EQ(g.TopIndex, 1);
    // Going up from row 1 to row 0 passes the top of the view, which starts at row 1, so it
    // scrolls back by one.
    g.ListIndex(1);
    probe::key(g, Qt::Key_Up);
    EXPECT_EQ(g.Row, 0);
    EXPECT_EQ(g.TopIndex, 0);
    // A key event starts out accepted, so false means the grid explicitly left this key to others.
    EXPECT_FALSE(probe::key(g, Qt::Key_A));

    g.ListIndex(127);
    const int before = int(chosen.size());
    probe::key(g, Qt::Key_Down);
    EXPECT_EQ(chosen.size(), before) << "the last row and down raises nothing";
}

TEST_F(GridTest, APressInTheBandBelowTheLastRowSelectsTheLastRow)
{
    KelGridCont& g = grid(208, 154, 128);
    probe::shot(g);
    // Value and TopIndex describe the same position and are set as a pair.
    g.Value = 122;
    g.TopIndex = 122;
    // With row 122 on top, y 145 is the seventh row down and would be row 128, one past the end.
    // The result is limited to 127.
    click(g, QPoint(50, 145));
    EXPECT_EQ(g.Row, 127);
}

TEST_F(GridTest, ResetAndListIndexSelectWithoutAnEvent)
{
    KelGridCont& g = grid(208, 154, 128);
    QSignalSpy chosen(&g, &KelGridCont::ValueChanged);
    g.Row = 40;
    g.Value = 30;
    g.TopIndex = 30;
    // The reset clears the selection as well as the scroll position.
    g.ResetTopIndex();
    EXPECT_EQ(g.Row, -1);
    EXPECT_EQ(g.TopIndex, 0);
    EXPECT_EQ(g.Value, 0);
    // Indexes past the end are limited to the last row, and negative ones become -1, no selection.
    g.ListIndex(500);
    EXPECT_EQ(g.Row, 127);
    g.ListIndex(-5);
    EXPECT_EQ(g.Row, -1);
    EXPECT_EQ(chosen.size(), 0);
}

TEST_F(GridTest, StyleZeroOpensMenusFromItsCategoryFieldAndTheContextualClick)
{
    // The fourth argument is the style. Rows of style 0 are 46 pixels high, so y 50 lies in row 1.
    KelGridCont& g = grid(208, 154, 128, 0);
    probe::shot(g);
    QSignalSpy chosen(&g, &KelGridCont::ValueChanged);
    QSignalSpy menu(&g, &KelGridCont::Pop_Menu);
    QSignalSpy field(&g, &KelGridCont::Pop);

    click(g, QPoint(150, 50), Qt::NoModifier, Qt::RightButton);
    ASSERT_EQ(menu.size(), 1);
    EXPECT_EQ(menu.at(0).at(0).toLongLong(), 1);
    EXPECT_EQ(menu.at(0).at(1).toLongLong(), 1) << "columns 40 and 140 wide: x 150 is in column 1";

    // The same x is used twice within row 1: 35 pixels down it hits the field, which raises Pop
    // and selects nothing, while 20 pixels down it is an ordinary press that selects the row.
    click(g, QPoint(95, 46 + 35));
    ASSERT_EQ(field.size(), 1);
    EXPECT_EQ(field.at(0).at(0).toLongLong(), 1);
    EXPECT_EQ(field.at(0).at(1).toLongLong(), 2);
    EXPECT_EQ(field.at(0).at(2).toLongLong(), 95);
    EXPECT_EQ(chosen.size(), 0);
    EXPECT_EQ(g.Row, -1);

    click(g, QPoint(95, 46 + 20));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(g.Row, 1);
}

TEST_F(GridTest, StyleOneTakesTheContextualClickAsAPress)
{
    KelGridCont& g = grid(208, 154, 128);
    QSignalSpy chosen(&g, &KelGridCont::ValueChanged);
    QSignalSpy menu(&g, &KelGridCont::Pop_Menu);
    // In style 1 the right button selects row 3 as the left one would, and no menu is raised.
    click(g, QPoint(50, 70), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(g.Row, 3);
    EXPECT_EQ(menu.size(), 0);
}

TEST_F(GridTest, MovingAfterAPressWithoutModifierNeitherFollowsNorDrags)
{
    KelGridCont& g = grid(208, 154, 128);
    // The drag item is static and may still be set from an earlier test.
    Bank_Module::DPR.reset();
    press(g, QPoint(50, 30));
    // y 140 would be row 6 and y 400 is far below the grid. Neither move may change the selection,
    // scroll the view or start a drag.
    probe::drag(g, QPoint(50, 140));
    probe::drag(g, QPoint(50, 400));
    probe::release(g, QPoint(50, 400));
    EXPECT_EQ(g.Row, 1);
    EXPECT_EQ(g.TopIndex, 0);
    EXPECT_FALSE(Bank_Module::DPR.has_value());
    EXPECT_FALSE(Bank_Module::dragprg_OBJ);
}

// The genetics and morpher grids belong to no control set: a modifier drag
// there starts the drag but leaves every exchange source unset.
TEST_F(GridTest, AGridOutsideAControlSetNeverArmsAnExchange)
{
    KelGridCont& g = grid(208, 154, 128);
    ASSERT_EQ(g.Index, -1);
    // Source B is set in advance, so the missing source A alone keeps the exchange from being
    // ready.
    Bank_Module::Exchange_SetSource_B(0, 9);
    for (const auto modifier : {Qt::ShiftModifier, Qt::AltModifier, Qt::ControlModifier, Qt::MetaModifier}) {
        Bank_Module::DPR.reset();
        press(g, QPoint(50, 30), modifier);
        probe::drag(g, QPoint(51, 31));
        probe::release(g, QPoint(51, 31));
        // An assertion rather than an expectation, because the lines below dereference the drag
        // item.
        ASSERT_TRUE(Bank_Module::DPR.has_value()) << "the drag started";
        EXPECT_EQ(Bank_Module::DPR->text, QStringLiteral("Obj_Bank"));
        EXPECT_EQ(Bank_Module::DPR->picture.size(), QSize(188, 22));
        // The alpha bits are set before comparing, so only the colour counts.
        EXPECT_EQ(Bank_Module::DPR->picture.pixel(180, 5) | 0xFF000000u, 0xFF4E4E4Eu)
            << "the row drawn selected";
        EXPECT_LT(Bank_Module::Exch_Bn_A, 0);
        EXPECT_FALSE(Bank_Module::is_Exchange_Ready());
        EXPECT_TRUE(Bank_Module::dragprg_OBJ);
    }
}

// Bank memory filled with programs that tell their slot, and the output
// connected to a recording destination.
class GridExchangeTest : public MidiFixture, public GridHost {
protected:
    // The base is set up before the output is connected. The exchange state is static and outlives
    // a test, so both sources go back to -1, meaning unset, and the drag item is emptied.
    void SetUp() override
    {
        MidiFixture::SetUp();
        connectOutput();
        Bank_Module::Exch_Bn_A = -1;
        Bank_Module::Exch_Bn_B = -1;
        Bank_Module::DPR.reset();
    }


    // A style-0 grid whose Index is the bank number. That index is what the exchange records as
    // the bank of its source, so without it no exchange can be armed.
    KelGridCont& bankGrid(long long bank)
    {
        KelGridCont& g = grid(208, 154, 128, 0);
        g.Index = bank;
        return g;
    }
};

TEST_F(GridExchangeTest, DraggingARowOntoAnotherBanksGridExchangesTheTwoPrograms)
{
    KelGridCont& a = bankGrid(0);
    KelGridCont& b = bankGrid(1);
    b.TopIndex = 5;
    // The view of b starts at row 5, and y 102 is two rows of 46 further down: program 7.
    const QPoint seventh(50, 2 * 46 + 10);
    // Both programs are copied before any drag, to compare with after the swap.
    const QByteArray three = Declaration_Module::ZUV_PROG[0][3]->GetData();
    const QByteArray seven = Declaration_Module::ZUV_PROG[1][7]->GetData();
    ScriptedDrags drags;
    // Shift and a move of two pixels start the drag from row 3 (y 138 to 183). The scripted path
    // set beforehand decides where it goes, so drags.path() must be called before each use.
    const auto dragThird = [this, &a] {
        press(a, QPoint(50, 3 * 46 + 10), Qt::ShiftModifier);
        EXPECT_EQ(a.Row, 3);
        probe::drag(a, QPoint(52, 3 * 46 + 12));
        probe::release(a, QPoint(52, 3 * 46 + 12));
    };

    // Over the other grid and let go outside: the exchange stays armed...
    drags.path({{&b, seventh}, {nullptr, QPoint()}});
    dragThird();
    ASSERT_EQ(drags.texts, QStringList{QStringLiteral("Obj_Bank")});
    ASSERT_TRUE(Bank_Module::DPR.has_value());
    EXPECT_EQ(Bank_Module::Exch_Bn_A, 0);
    EXPECT_EQ(Bank_Module::Exch_Pr_A, 3) << "the release after a drag records nothing";
    EXPECT_EQ(Bank_Module::Exch_Bn_B, 1);
    EXPECT_EQ(Bank_Module::Exch_Pr_B, 7);
    // ...and the drag's text dropped later from another program runs nothing.
    TestEnvironment::midi().clearSent();
    // Both sources and the drag item are still armed here, so the refusal must come from the
    // drop's origin.
    EXPECT_FALSE(pointer::foreignDrop(b, seventh, QStringLiteral("Obj_Bank"), Qt::MoveAction));
    EXPECT_EQ(Declaration_Module::ZUV_PROG[0][3]->GetData(), three);
    EXPECT_TRUE(sentBytes().isEmpty());

    // This path ends over b, so the drop happens there and the exchange runs.
    drags.path({{&b, seventh}});
    dragThird();
    EXPECT_EQ(Declaration_Module::ZUV_PROG[0][3]->GetData(), seven);
    EXPECT_EQ(Declaration_Module::ZUV_PROG[1][7]->GetData(), three);
    // F7 ends a SysEx message, so two messages split into three parts, the last one empty; mid()
    // keeps the first two. The F0 count checks that no further message was sent.
    const QList<QByteArray> dumps = sentBytes().split(char(0xF7)).mid(0, 2);
    ASSERT_EQ(sentBytes().count(char(0xF0)), 2);
    ASSERT_EQ(dumps.size(), 2);
    // Bytes 4 and 5 of a dump hold the bank and the program.
    EXPECT_EQ(dumps[0].mid(4, 2), QByteArray::fromHex("0107")) << "bank B, program 7 first";
    EXPECT_EQ(dumps[1].mid(4, 2), QByteArray::fromHex("0003"));
    // A completed exchange clears the drag item and both sources, so a later drop cannot repeat
    // it.
    EXPECT_FALSE(Bank_Module::DPR.has_value());
    EXPECT_EQ(Bank_Module::Exch_Bn_A, -1);
    EXPECT_EQ(Bank_Module::Exch_Bn_B, -1);
}

TEST_F(GridExchangeTest, AReleaseWithoutDragRecordsSourceAAndOtherDropsChangeNothing)
{
    KelGridCont& a = bankGrid(2);
    // No modifier and no move: the release alone records bank 2, program 1 as source A.
    click(a, QPoint(50, 46 + 10));
    EXPECT_EQ(Bank_Module::Exch_Bn_A, 2);
    EXPECT_EQ(Bank_Module::Exch_Pr_A, 1);

    const QByteArray before = Declaration_Module::ZUV_PROG[2][1]->GetData();
    // Together with source A from the click, this arms an exchange of programs 1 and 5 completely.
    // Only the text of the dropped item differs, and that must be enough to leave the bank and the
    // drag item alone.
    Bank_Module::DPR = Bank_Module::DragItem{QStringLiteral("Obj_Bank"), QImage(), QRect()};
    Bank_Module::Exchange_SetSource_B(2, 5);
    ScriptedDrags drags;
    drags.path({{&a, QPoint(50, 10)}});
    QWidget library;
    ProgramDrag::Start(&library, DragItem{QStringLiteral("drag lib  prg"), QImage()});
    EXPECT_EQ(Declaration_Module::ZUV_PROG[2][1]->GetData(), before);
    EXPECT_TRUE(Bank_Module::DPR.has_value());

    // Dropped on its own row: the sources are the same slot, nothing moves.
    drags.path({{&a, QPoint(50, 46 + 10)}});
    press(a, QPoint(50, 46 + 10), Qt::ShiftModifier);
    probe::drag(a, QPoint(52, 46 + 12));
    // The library's drag and this one.
    EXPECT_EQ(drags.texts.size(), 2);
    EXPECT_EQ(Declaration_Module::ZUV_PROG[2][1]->GetData(), before);
    // Unlike the drop with the other text, this one is used up, although it moved nothing.
    EXPECT_FALSE(Bank_Module::DPR.has_value());
}
