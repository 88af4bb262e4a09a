// The "Exclude Program Parameters:" panel as a user meets it: its rows,
// LEDs and buttons, what each click excludes, when the host hears of it,
// how it follows its pane's height, and how it looks at both panes' sizes.

#include "support/MidiFixture.h"

#include "controls/KelBut.h"
#include "controls/LedCheckClass.h"
#include "controls/LscrollClass.h"
#include "core/midi/Transmit_Support.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declarations.h"
#include "core/program/MH_Program.h"
#include "generators/CheckListBox.h"
#include "generators/GenFilters_cont.h"
#include "library/AddToWin.h"
#include "support/gui/Ink.h"
#include "support/gui/PointerEvents.h"

#include "core/app/BundleItems.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Tests click on a real panel and then compare two views of each row: the byte in GEN_OBJ that the
// generators read and the box the grid shows. The changes counter stands in for the host and
// counts how often the panel raised Changed.
class FilterPanel : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        open(ModuleNew::MODEL_DESKTOP);
    }
    void TearDown() override
    {
        // The panel goes first, while the state it was built from still stands; its Changed
        // connection also captures this fixture.
        panel.reset();
        if (AddToWin::exists())
            AddToWin::instance().close();
        // The flag and the timer are static, so a test that pressed the write button would
        // otherwise hand both on to the next test.
        Transmit_Support::WRITE_ADD_toWRITE = false;
        Transmit_Support::TimerED()->stop();
        // Objects given to deleteLater() only die when an event loop handles the request. Sending
        // those events here deletes them before the base fixture is taken down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MidiFixture::TearDown();
    }

    // The model must be set before the labels and parameter tables are loaded, and those before
    // the panel is built from them. A second call replaces the panel that SetUp opened for the
    // Desktop.
    void open(long long model, QSize size = {390, 620})
    {
        ModuleNew::ZUVOV_MODEL = model;
        Declarations::LoadLabels();
        New_Fun_Module::Construct_MH();
        panel = std::make_unique<GenFilters_cont>();
        panel->resize(size);
        panel->ResizeMe(size.height());
        // The counter is zeroed and connected only after building and sizing, so a count of 1 in a
        // test means one user action.
        changes = 0;
        QObject::connect(panel.get(), &GenFilters_cont::Changed, [this] { ++changes; });
    }

    // A click on a cell of a visible row: column 0 the number, 1 the box, 2 the name.
    void clickCell(long long row, int column)
    {
        const int x[] = {15, 39, 100};
        // Rows are 18 pixels high and 9 reaches the middle of one: unscrolled, row 3 is clicked at
        // y = 3 * 18 + 9 = 63. With the list scrolled by 2 the same row is clicked at 27.
        const int y = int(row - grid().ScrollPosition()) * 18 + 9;
        pointer::click(grid(), QPoint(x[column], y));
    }
    CheckListBox& grid() { return *panel->PPGrid; }
    bool excluded(long long row) const { return panel->GEN_OBJ->GF_FILTER.at(int(row)) != 0; }
    // Row state as the user sees it, and as the generators will read it, agree.
    void expectRow(long long row, bool on)
    {
        EXPECT_EQ(excluded(row), on) << "row " << row;
        EXPECT_EQ(grid().CellCheck(row), on) << "row " << row;
    }
    // The scan runs upward, so front() and back() are the first and last row of the group. A group
    // without rows gives an empty vector, which callers must not index.
    std::vector<long long> rowsOf(long long group) const
    {
        std::vector<long long> rows;
        for (size_t r = 0; r < panel->GEN_OBJ->GenPar_Group.size(); ++r)
            if (panel->GEN_OBJ->GenPar_Group[r] == group)
                rows.push_back((long long)r);
        return rows;
    }

    std::unique_ptr<GenFilters_cont> panel;
    int changes = 0;
};

} // namespace

TEST_F(FilterPanel, OpensWithEveryRowNumberedFromZeroAndNothingExcluded)
{
    struct Case {
        long long model;
        const char* lastNumber;
        bool unisonShown;
    };
    for (const Case& c : {Case{ModuleNew::MODEL_DESKTOP, "179", false}, Case{ModuleNew::MODEL_KEYBOARD, "184", true}}) {
        open(c.model);
        // GenPar_Count is the index of the last row, not the number of rows: the Desktop's last
        // number 179 means 180 rows.
        const long long rows = panel->GEN_OBJ->GenPar_Count + 1;
        ASSERT_EQ(grid().RowCount(), rows);
        EXPECT_EQ(grid().CellText(0, 0), QStringLiteral("000"));
        EXPECT_EQ(grid().CellText(0, 2), QStringLiteral("Osc 1 Freq"));
        EXPECT_EQ(grid().CellText(rows - 1, 0), QLatin1String(c.lastNumber));
        EXPECT_EQ(grid().CellText(rows - 1, 2), QStringLiteral("Name Char 16"));
        for (long long r = 0; r < rows; ++r)
            ASSERT_FALSE(grid().CellCheck(r));
        EXPECT_TRUE(panel->GEN_OBJ->LAY_F[0] && panel->GEN_OBJ->LAY_F[1]);
        // The panel itself is never shown here, so isVisible() would be false for every child.
        // isVisibleTo() asks whether the LED would appear if the panel did.
        EXPECT_EQ(panel->EXCLF(21)->isVisibleTo(panel.get()), c.unisonShown);
        for (long long g = 0; g <= 21; ++g) {
            // The LEDs stand 20 pixels apart from y = 106, so group 21 is at 526. All of them keep
            // their place even when the unison LED is hidden.
            ASSERT_EQ(panel->EXCLF(g)->y(), 106 + 20 * g);
            EXPECT_EQ(panel->EXCLF(g)->GroupType, g);
            EXPECT_FALSE(panel->EXCLF(g)->Value);
        }
        EXPECT_EQ(panel->EXCLF(100)->y(), 550);
        EXPECT_EQ(panel->ResetBut->y(), 576);
        // An index with no LED gives null rather than a neighbour, so callers must check before
        // using the result.
        EXPECT_EQ(panel->EXCLF(22), nullptr);
    }
}

TEST_F(FilterPanel, ARowsBoxTellsTheHostButItsNumberAndNameDoNot)
{
    clickCell(3, 1);
    expectRow(3, true);
    EXPECT_EQ(changes, 1);
    clickCell(3, 1);
    expectRow(3, false);
    EXPECT_EQ(changes, 2);

    // The number and name cells switch the row just as the box does; only the signal is missing,
    // which is why the state is checked after each click and the count at the end.
    for (int column : {0, 2}) {
        clickCell(5, column);
        expectRow(5, true);
        clickCell(5, column);
        expectRow(5, false);
    }
    EXPECT_EQ(changes, 2) << "a click on a number or a name raises nothing";

    // Below the last row nothing changes.
    panel->ResizeMe(4000);
    // The list is 116 pixels shorter than the panel, so here it is 3884 high, while 180 rows of 18
    // pixels end at 3240. The click at 3880 is well below them.
    pointer::click(grid(), QPoint(39, grid().height() - 4));
    EXPECT_EQ(changes, 2);
    // The whole array is compared, so a write beyond the last row would show up too.
    EXPECT_EQ(panel->GEN_OBJ->GF_FILTER, QByteArray(1000, '\0'));
}

TEST_F(FilterPanel, AGroupLedSwitchesEveryRowOfItsGroupAndOnlyThem)
{
    open(ModuleNew::MODEL_KEYBOARD);
    const std::vector<long long> mixer = rowsOf(2);
    clickCell(mixer[0], 1); // excluded by hand first
    changes = 0;

    // A press on the painted name works as one on the LED.
    pointer::click(*panel->EXCLF(2), QPoint(60, 6));
    EXPECT_TRUE(panel->EXCLF(2)->Value);
    EXPECT_EQ(panel->GEN_OBJ->GF_BUTSET.at(2), 1);
    for (long long r : mixer)
        expectRow(r, true);
    expectRow(mixer.back() + 1, false);
    // One press raises Changed once, however many rows it switches and although one of them was
    // already excluded.
    EXPECT_EQ(changes, 1);

    clickCell(mixer[1], 1); // one row back in: the LED stays on
    expectRow(mixer[1], false);
    EXPECT_TRUE(panel->EXCLF(2)->Value);

    // The LED remembers the last press on the group and is not worked out from its rows. It is
    // still on, so this press includes them all instead of excluding the missing one again.
    pointer::click(*panel->EXCLF(2), QPoint(5, 6));
    for (long long r : mixer)
        expectRow(r, false);
    // The three are the press on the name, the single row, and the press that switched the group
    // off.
    EXPECT_EQ(changes, 3);

    // The name LED takes exactly the 16 name rows; the unison LED the three unison rows.
    pointer::click(*panel->EXCLF(100), QPoint(5, 6));
    pointer::click(*panel->EXCLF(21), QPoint(5, 6));
    std::vector<long long> out;
    // Every row is scanned, not just the two groups, so a stray exclusion elsewhere fails the
    // comparison. On the Keyboard the unison rows are 102 to 104 and the name rows 169 to 184.
    for (long long r = 0; r < grid().RowCount(); ++r)
        if (excluded(r))
            out.push_back(r);
    std::vector<long long> expected = {102, 103, 104};
    for (long long r = 169; r <= 184; ++r)
        expected.push_back(r);
    EXPECT_EQ(out, expected);
}

TEST_F(FilterPanel, ResetAllClearsEverythingAndTellsTheHostOnce)
{
    for (long long g : {0LL, 5LL, 16LL, 100LL})
        pointer::click(*panel->EXCLF(g), QPoint(5, 6));
    clickCell(40, 1);
    changes = 0;
    pointer::click(*panel->ResetBut, QPoint(10, 9));
    EXPECT_EQ(changes, 1) << "one Changed, so the morpher sends one dump";
    for (long long r = 0; r < grid().RowCount(); ++r)
        ASSERT_FALSE(grid().CellCheck(r));
    EXPECT_EQ(panel->GEN_OBJ->GF_FILTER, QByteArray(1000, '\0'));
    // The group flags are kept apart from the row flags, so Reset has to clear both arrays as well
    // as the LEDs drawn from them.
    EXPECT_EQ(panel->GEN_OBJ->GF_BUTSET, QByteArray(1000, '\0'));
    for (long long g : {0LL, 5LL, 16LL, 100LL})
        EXPECT_FALSE(panel->EXCLF(g)->Value);
}

TEST_F(FilterPanel, LoadedFiltersShowInTheirBoxesAndLedsWithoutTellingTheHost)
{
    // The arrays are written directly, as a loaded preset would leave them. Row 5 and group 3 are
    // independent: a loaded group flag lights its LED but excludes no row.
    panel->GEN_OBJ->GF_FILTER[5] = 1;
    panel->GEN_OBJ->GF_BUTSET[3] = 1;
    panel->LoadPref();
    for (long long r = 0; r < grid().RowCount(); ++r)
        ASSERT_EQ(grid().CellCheck(r), r == 5) << r;
    for (long long g = 0; g <= 21; ++g)
        EXPECT_EQ(panel->EXCLF(g)->Value, g == 3);
    EXPECT_EQ(changes, 0);
}

TEST_F(FilterPanel, FollowsItsPanesHeightAndTheDrawnBarFollowsTheList)
{
    // A height of 9 is refused outright. At 125 the panel follows, but the list would get 125 -
    // 116 = 9 pixels, so it keeps its old height; 126 gives it 10, the smallest it accepts.
    panel->ResizeMe(9);
    EXPECT_EQ(panel->height(), 620);
    const int listHeight = grid().height();
    panel->ResizeMe(125);
    EXPECT_EQ(panel->height(), 125);
    EXPECT_EQ(grid().height(), listHeight);
    panel->ResizeMe(126);
    EXPECT_EQ(grid().height(), 10);
    panel->ResizeMe(620);
    EXPECT_EQ(grid().height(), 504);
    EXPECT_EQ(panel->LS->height(), 504);
    EXPECT_TRUE(panel->LS->isVisibleTo(panel.get()));

    // A negative wheel delta scrolls down, so the list position must grow from 0.
    pointer::wheel(grid(), QPoint(50, 50), -120);
    pointer::wheel(grid(), QPoint(50, 50), -120);
    EXPECT_GT(grid().ScrollPosition(), 0);
    EXPECT_EQ(panel->LS->Value, grid().ScrollPosition()) << "the bar shows where the list now stands";
}

TEST_F(FilterPanel, AddToLibOffersTheEditedProgramAndWriteAsksForTheEditBuffer)
{
    connectOutput();
    Declaration_Module::EVL_EDIT->SetName("Kid 07");
    pointer::click(*panel->BUT_ADD, QPoint(10, 9));
    ASSERT_TRUE(AddToWin::exists());
    EXPECT_TRUE(AddToWin::instance().isVisible());
    EXPECT_EQ(AddToWin::instance().EText->text(), QStringLiteral("Kid 07"));

    // What the first button may have sent is dropped, so the check below sees only the write
    // button's message.
    TestEnvironment::midi().clearSent();
    pointer::click(*panel->BUT_WRITE, QPoint(10, 9));
    EXPECT_TRUE(Transmit_Support::WRITE_ADD_toWRITE);
    EXPECT_EQ(sent(), QList<QByteArray>{hex("F0 01 25 06 F7")});
}

TEST_F(FilterPanel, RendersAtTheGeneticsAndMorpherSizes)
{
    // ZV_SHOTS names a folder to keep the pictures in, for a person to look at.
    QTemporaryDir scratch;
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    QDir().mkpath(folder);
    struct Case {
        long long model;
        QSize size;
        const char* file;
    };
    for (const Case& c : {Case{ModuleNew::MODEL_DESKTOP, {364, 556}, "filters_genetics_desktop.png"},
                          Case{ModuleNew::MODEL_KEYBOARD, {390, 620}, "filters_morpher_keyboard.png"}}) {
        open(c.model, c.size);
        QWidget host; // the pane behind the transparent panel
        host.resize(c.size);
        host.setStyleSheet(QStringLiteral("background: #2A2C30"));
        host.setAutoFillBackground(true);
        // The panel belongs to the unique_ptr, but a parent widget deletes its children too. It
        // must be detached again before host leaves scope, or it would be deleted twice.
        panel->setParent(&host);
        // One excluded row, one group switched on and one selected row put each of these states
        // into the picture.
        panel->GEN_OBJ->GF_FILTER[2] = 1;
        panel->LoadPref();
        pointer::click(*panel->EXCLF(4), QPoint(5, 6));
        grid().SetListIndex(1);
        const QImage picture = host.grab().toImage();
        EXPECT_EQ(picture.size(), c.size);
        // The heading's text is drawn in its light colour.
        bool headingInk = false;
        // The host's background has a red value of 0x2A, far below the 0xC0 limit, so only light
        // text can count as ink.
        for (int x = 6; x < 150 && !headingInk; ++x)
            for (int y = 74; y < 86; ++y)
                headingInk |= qRed(picture.pixel(x, y)) > 0xC0;
        EXPECT_TRUE(headingInk);
        EXPECT_TRUE(picture.save(folder + QLatin1Char('/') + QLatin1String(c.file)));
        panel->setParent(nullptr);
    }
}

TEST_F(FilterPanel, APanelForAModelWithoutRowsStaysInsideItsArrays)
{
    open(0);
    EXPECT_EQ(grid().RowCount(), 0);
    // Every flag is set although no row exists. LoadPref, the group LED and Reset must then limit
    // their loops by the rows there are, not by the flags.
    panel->GEN_OBJ->GF_FILTER.fill('\1');
    panel->GEN_OBJ->GF_BUTSET.fill('\1');
    panel->LoadPref();
    pointer::click(*panel->EXCLF(100), QPoint(5, 6));
    pointer::click(*panel->ResetBut, QPoint(10, 9));
    pointer::click(grid(), QPoint(39, 9));
    // The LED and Reset each tell the host even with no rows to change; the click in the empty
    // list does not.
    EXPECT_EQ(changes, 2);
    // It draws: the heading, no row in the list, and after Reset the
    // group's LED off.
    QWidget host; // the pane behind the transparent panel
    host.resize(panel->size());
    host.setStyleSheet(QStringLiteral("background: #2A2C30"));
    host.setAutoFillBackground(true);
    panel->setParent(&host);
    const QImage picture = host.grab().toImage();
    EXPECT_FALSE(ink::lightBox(picture, QRect(6, 74, 144, 12), 0xC0).isEmpty()) << "the heading";
    const QRect list(grid().mapTo(&host, QPoint(0, 0)), grid().size() - QSize(20, 0));
    EXPECT_TRUE(ink::lightBox(picture, list).isEmpty()) << "no row";
    const QPoint led = panel->EXCLF(100)->mapTo(&host, QPoint(0, 0));
    const QImage off = LED_Ch0().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(off.isNull());
    // If the on and off pictures were the same, the comparison below would prove nothing.
    ASSERT_NE(off, LED_Ch1().convertToFormat(QImage::Format_ARGB32));
    // Only fully opaque pixels are compared, since the others are blended with the host's
    // background.
    for (int y = 0; y < off.height(); ++y)
        for (int x = 0; x < off.width(); ++x)
            if (qAlpha(off.pixel(x, y)) == 255) {
                ASSERT_EQ(picture.pixel(led.x() + x, led.y() + y), off.pixel(x, y)) << x << "," << y;
            }
    panel->setParent(nullptr);
}
