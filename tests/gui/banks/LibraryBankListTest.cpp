// The library view's list of the current bank: rows painted from bank memory
// in the three forms, picking a row, moving the selection from code, and the
// menu of the selected rows.

#include "support/LibrarianFixture.h"

#include "banks/ListBox_Prog_Class.h"
#include "core/banks/NewLibrary_Module1.h"
#include "core/base/CurrentProgram.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "support/gui/RecordedMenus.h"
#include "support/gui/WriteQueueAnswer.h"
#include "support/gui/PointerEvents.h"

#include <QElapsedTimer>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The list is a member and so is built before SetUp runs. SetUp therefore puts the globals the
// rows depend on in place first, and the tests then work on a list that is never shown, through
// events and render calls.
class LibraryBankList : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        librarian::newLibrary();
        new_sup_module::BANK_WIN = false;
        selectProgram(1, 0);
        NewLibrary_Module1::RowsHeight = 48;
        list.setGeometry(0, 0, 352, 544);
        // The callback reads useLoaded when it is called, so a test can change the flag between
        // two clicks without installing it again.
        list.isAUTO = [this] { return useLoaded; };
        // Qt polishes a widget when it is first shown. This one never is, so its style has to be
        // applied by hand before it is painted.
        list.ensurePolished();
    }

    // A point 5 pixels below the row's top edge: row 9 at 48 pixels gives y = 437. The scroll
    // position does not enter into it.
    QPoint rowAt(long long row) const { return QPoint(100, int(row * list.DefaultRowHeight() + 5)); }

    void click(long long row, Qt::MouseButton button = Qt::LeftButton) { pointer::click(list, rowAt(row), button); }

    void select(std::initializer_list<long long> rows) { list.set_Selected(std::vector<long long>(rows)); }

    QString label(long long bank, long long program) const
    {
        return Module_GenSupport::FormatPrg(bank, program) + QStringLiteral("  ")
            + QString::fromLatin1(Declaration_Module::ZUV_PROG[bank][program]->trimName());
    }

    bool useLoaded = false;
    RecordedMenus recorded;
    // A reference into recorded, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    QList<QStringList>& menus = recorded.shown;
    ListBox_Prog_Class list;
};

QImage rendered(QWidget& w)
{
    // A new QImage holds undefined pixels, so it is filled before the widget paints over it.
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    w.render(&image);
    return image;
}

} // namespace

// The expected row is painted by calling the drawing method directly on an empty image, then
// compared with row 2 of the rendered list at fifteen points. Heights 32 and 40 both lead to
// ROW_DRAW_ncat, so that form is not tied to one height.
TEST_F(LibraryBankList, RowsArePaintedFromTheCurrentBankInTheFormTheirHeightChooses)
{
    EXPECT_EQ(list.RowCount(), 128);
    struct Case {
        long long height;
        void (*draw)(MH_Program&, QPainter&, const QSizeF&);
    };
    const Case cases[] = {
        {48, [](MH_Program& p, QPainter& g, const QSizeF& c) { p.ROW_DRAW_exp(false, 1, 2, g, c, 24); }},
        {20, [](MH_Program& p, QPainter& g, const QSizeF& c) { p.ROW_DRAW_nn(false, 1, 2, g, c); }},
        {32, [](MH_Program& p, QPainter& g, const QSizeF& c) { p.ROW_DRAW_ncat(false, 1, 2, g, c); }},
        {40, [](MH_Program& p, QPainter& g, const QSizeF& c) { p.ROW_DRAW_ncat(false, 1, 2, g, c); }},
    };
    // High enough for row 2 in the tallest form, which covers y 96 to 143.
    list.resize(352, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        list.SetDefaultRowHeight(c.height);
        // The comparison looks for row 2 at twice the row height, which holds only with row 0 at
        // the top.
        list.SetScrollPosition(0);
        const QImage shot = rendered(list);
        const int width = list.ColumnWidth(0);
        QImage expected(width, int(c.height), QImage::Format_ARGB32);
        expected.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is read.
            QPainter g(&expected);
            c.draw(*Declaration_Module::ZUV_PROG[1][2], g, QSizeF(width, double(c.height)));
        }
        const int y = int(2 * c.height);
        for (int x : {2, 40, 120, 200, width - 30})
            for (int dy : {3, int(c.height) / 2, int(c.height) - 1})
                EXPECT_EQ(shot.pixel(x, y + dy), expected.pixel(x, dy)) << x << "," << dy;
    }
    // Below the last row the list is black.
    list.SetDefaultRowHeight(20);
    // 128 rows of 20 pixels end at 2560, so y = 2650 lies below the last one.
    list.resize(352, 2700);
    EXPECT_EQ(rendered(list).pixel(150, 2650), qRgb(0, 0, 0));
}

// With isAUTO false a click sends the bank, the program change and a request for the program. With
// it true the stored copy goes out instead, and no program change for the row.
TEST_F(LibraryBankList, APickedRowIsSelectedOnTheInstrumentOrSentAsLoaded)
{
    click(9);
    EXPECT_EQ(Program_Module::Cur_SPr, 9);
    EXPECT_EQ(sent(), (QList<QByteArray>{hex("B0 20 01"), hex("C0 09 09"), hex("F0 01 25 05 01 09 F7")}));

    TestEnvironment::midi().clearSent();
    useLoaded = true;
    click(12);
    EXPECT_EQ(Program_Module::Cur_SPr, 12);
    EXPECT_TRUE(sentBytes().startsWith(hex("F0 01 25 03"))) << "the loaded copy as the edit buffer";
    EXPECT_FALSE(sentBytes().contains(hex("C0 0C 0C")));
}

TEST_F(LibraryBankList, SelectionsFromCodeSendNothing)
{
    list.set_ListIndex(5);
    // This replaces the selection made one line above: row 5 is no longer in it.
    select({2, 6});
    EXPECT_EQ(list.get_Selected(), (std::vector<long long>{2, 6}));
    EXPECT_EQ(Program_Module::Cur_SPr, 0);
    EXPECT_TRUE(sent().isEmpty());
}

// The steps depend on each other. The click on row 3 makes the selection that the first two menus
// are for, and the indexes into menus count the menus shown so far.
TEST_F(LibraryBankList, TheMenuNamesTheSelectedRowsAndOffersPasteOnlyWithABuffer)
{
    // With nothing selected a right click is an ordinary click.
    click(3, Qt::RightButton);
    EXPECT_TRUE(menus.isEmpty());
    EXPECT_EQ(list.ListIndex(), 3);
    EXPECT_EQ(Program_Module::Cur_SPr, 3);

    // One row: the menu is for it, whatever row is right-clicked.
    click(20, Qt::RightButton);
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0], (QStringList{"Copy: " + label(1, 3), "Rename: " + label(1, 3), "Initialize: " + label(1, 3)}));

    // Filling the copy buffer adds Paste as the second entry. It names the buffered program, not
    // the row it would go to.
    new_sup_module::PLIB->copy_Add_OneProgram(*Declaration_Module::ZUV_PROG[0][7], true);
    click(20, Qt::RightButton);
    EXPECT_EQ(menus[1][1], "Paste: " + QString::fromLatin1(Declaration_Module::ZUV_PROG[0][7]->trimName()));

    // Several rows: copy and initialize of the range from the first to the last.
    select({2, 6});
    TestEnvironment::popups().choose({"Copy: " + label(1, 2) + "... to " + label(1, 6)});
    click(40, Qt::RightButton);
    EXPECT_EQ(menus[2].size(), 2);
    const Library_Class& lib = *new_sup_module::PLIB;
    // The entry names a range, but just the two selected rows are copied, not rows 3 to 5. They
    // also replace the program buffered earlier, or the count would be 3.
    ASSERT_EQ(lib.COPY_COUNT, 2);
    EXPECT_EQ(lib.COPY[0]->GetData(), Declaration_Module::ZUV_PROG[1][2]->GetData());
    EXPECT_EQ(lib.COPY[1]->GetData(), Declaration_Module::ZUV_PROG[1][6]->GetData());
    EXPECT_EQ(list.getFunctionString(1), QStringLiteral("?"));
    EXPECT_EQ(list.getFunctionString(4), QString());
}

TEST_F(LibraryBankList, InitializeAsksWithTheSlotsAndWritesTheInitialProgramThere)
{
    // Set directly, so nothing is sent, and outside the slots to be initialised, so the later
    // reselection can be told by its number.
    Program_Module::Cur_SPr = 9;
    select({2, 3, 7});
    QStringList asked;
    WhileModal script;
    answerWriteQueue(script, true, asked);
    // The script must be running before ExecuteMe, which comes back only once its question has
    // been answered.
    script.start();
    list.ExecuteMe(ListBox_Prog_Class::Initialize);
    // Slots are shown counted from one: rows 2 and 7 of bank 1 read B: 003 and B: 008. Row 4 lies
    // in that range but was not selected, and keeps its data.
    EXPECT_EQ(asked, QStringList{"Write/Replace Programs: \nB: 003  . . . B: 008 in the Bank?"});
    MH_Program initial;
    initial.INITIALIZE();
    for (int slot : {2, 3, 7})
        EXPECT_EQ(Declaration_Module::ZUV_PROG[1][slot]->GetData(), initial.GetData()) << slot;
    EXPECT_NE(Declaration_Module::ZUV_PROG[1][4]->GetData(), initial.GetData());

    // Half a second after the window closed the current program is selected again.
    TestEnvironment::midi().clearSent();
    QElapsedTimer clock;
    clock.start();
    // The reselection comes from the event loop, so events are processed while waiting. The limit
    // of two seconds keeps a missing message from hanging the test.
    while (!sent().contains(hex("C0 09 09")) && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(sent(), (QList<QByteArray>{hex("B0 00 00"), hex("B0 20 01"), hex("C0 09 09")}));
    // The lower bound is under half a second because the clock starts a little after the window
    // has closed.
    EXPECT_GE(clock.elapsed(), 400);
}
