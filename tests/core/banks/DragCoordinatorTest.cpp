// Programs dragged between the bank lists, the library, the offspring lists
// and the phantom banks: what a drag collects, what each drop writes, asks
// and sends, and the drops that are refused or out of range.

#include "support/LibrarianFixture.h"

#include "core/banks/BankRows.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/base/RowListView.h"
#include "core/dialogs/SnapshotRows.h"
#include "core/generators/OffspringRows.h"
#include "core/library/LibraryRows.h"
#include "core/phantom/PhantomRows.h"
#include "core/base/SingleInstances.h"
#include "core/library/Library_Class.h"
#include "core/phantom/PhantomClass.h"

#include <QCoreApplication>
#include <set>

namespace {

using T = drag_Class_Prg;

// The drag texts of the lists.
const QString BankViewText = DragText(DragSource::BankView);
// Both bank texts stand for programs out of a bank, yet the drops tell them apart: Top Offspring
// takes this one and refuses the bank view's.
const QString BankListText = DragText(DragSource::BankList);
const QString LibListText = DragText(DragSource::Library);
const QString TopKidsText = DragText(DragSource::TopOffspring);
const QString PhantomText = DragText(DragSource::Phantom);

// The panel's lists as the collection fills and reads them: selecting a bank
// row opens that bank, as the panel's bank list does.
class Rows : public RowListView {
public:
    // Called by SetListIndex but not by SetSelected, so marking further rows opens no bank.
    std::function<void()> changed;
    void AddRow(const QStringList& cells) override { rows_.push_back(cells); }
    void DeleteAllRows() override
    {
        rows_.clear();
        selected_.clear();
    }
    long long RowCount() const override { return static_cast<long long>(rows_.size()); }
    // A missing column reads as an empty text, while a missing row throws.
    QString CellText(long long row, long long column) const override { return rows_.at(size_t(row)).value(column); }
    void SetCellText(long long row, long long column, const QString& text) override
    {
        // The column must already exist in the row, as indexing adds none.
        rows_.at(size_t(row))[column] = text;
    }
    // With several rows selected this is the topmost one; with none it is -1.
    long long ListIndex() const override { return selected_.empty() ? -1 : *selected_.begin(); }
    // Replaces the selection. A row outside the list, such as -1, just clears it, and the callback
    // runs in either case.
    void SetListIndex(long long row) override
    {
        selected_.clear();
        if (row >= 0 && row < RowCount())
            selected_.insert(row);
        if (changed)
            changed();
    }
    // Changes one row and leaves the others as they are. The row is not checked against the list's
    // length.
    void SetSelected(long long row, bool on) override
    {
        if (on)
            selected_.insert(row);
        else
            selected_.erase(row);
    }
    std::vector<long long> SelectedRows() const override { return {selected_.begin(), selected_.end()}; }

private:
    std::vector<QStringList> rows_;
    // The set holds each row once and in ascending order, which is what SelectedRows hands out.
    std::set<long long> selected_;
};

// Prepares a library with four programs in category 3 and an active phantom bank, and connects
// both the phantom and offspring hooks to objects held here. The drag object and its item are
// plain members that a repeated SetUp does not renew.
class DragCoordinator : public LibrarianFixture {
protected:
    void SetUp() override
    {
        // Comes first, because the steps below build on the library and program data that the base
        // fixture handles.
        LibrarianFixture::SetUp();
        librarian::newEmptyLibrary();
        for (int i = 0; i < 4; ++i) {
            // Taken from bank 7, so row i of category 3 is named "SIM 7-00i" and cannot be
            // mistaken for a program of banks A to C.
            QByteArray r = SimulatedInstrument::makeBlock(7, i);
            new_sup_module::PLIB->AddItem(r, 3);
        }
        phantom_ = std::make_unique<PhantomClass>();
        // An active phantom bank accepts changes; a later test turns this off to see them refused.
        phantom_->ACTIVE = true;
        phantom_->phan_BANK = 0;
        // Program 10 is the destination for programs dropped from other lists, until a test
        // changes it.
        phantom_->phan_PROG = 10;
        // The hooks hold this bare pointer and do not own the object, so they must not be called
        // once phantom_ is gone.
        PhantomClass* pc = phantom_.get();
        // Set before populate, so that a bank row selected while the lists are being filled
        // already opens its bank.
        banks_.changed = [pc] { pc->Select_Bank(); };
        pc->populate(&banks_, &programs_);
        // The hooks are filled by position: is the bank active, where does a drop go, the program
        // of a row, redraw a row, and the row's label. Labels count from one, so row 10 reads "11"
        // in the questions.
        T::Hooks().Phantom = {
            [pc] { return pc->ACTIVE; },
            [pc](long long& bank, long long& prog) {
                // The destination is handed out in any case, but the result is true only if
                // neither number is negative. A program of -1 therefore means that nothing is
                // selected.
                bank = pc->phan_BANK;
                prog = pc->phan_PROG;
                return bank >= 0 && prog >= 0;
            },
            // As the panel's hook: a program that did not come whole is never dragged.
            [pc](long long row) -> MH_Program* {
                MH_Program* program = pc->PHAN_P[size_t(row)].get();
                return program && program->OK() ? program : nullptr;
            },
            [pc](long long row) { pc->Update_Row(row); },
            [](long long row) { return QString::number(row + 1); },
        };
        // Top Offspring is backed by top_, and a row past its end gives null. The pointers last
        // until the vector next grows or is cleared. The Kids' hook gives null for each row, so
        // that list has nothing to drag.
        T::Hooks().Offspring = {
            [this](long long row) { return row < long(top_.size()) ? &top_[size_t(row)] : nullptr; },
            [](long long) -> const MH_Program* { return nullptr; },
            [this](const MH_Program& p) { top_.push_back(p); },
        };
    }

    void TearDown() override
    {
        // A question still waiting is handled now, while the hooks and the programs it may need
        // exist.
        QCoreApplication::processEvents();
        // The hooks are shared and their functions point into this fixture, so they are cleared
        // before it goes away.
        T::Hooks().Phantom = {};
        T::Hooks().Offspring = {};
        LibrarianFixture::TearDown();
    }

    static QList<QPair<int, int>> writes() { return programWrites(); }
    // slot is what the program's memory holds now; sim is the simulated instrument's block for
    // that place. The two agree until something changes the slot.
    static QByteArray slot(int bank, int program) { return Declaration_Module::ZUV_PROG[bank][program]->GetData(); }
    static QByteArray sim(int bank, int program) { return SimulatedInstrument::makeBlock(bank, program); }
    // The drop's question, if any, comes up once the drop has returned.
    static void settle() { QCoreApplication::processEvents(); }

    T drag;
    DragItem item;
    Rows banks_;
    Rows programs_;
    std::unique_ptr<PhantomClass> phantom_;
    std::vector<MH_Program> top_;
};

} // namespace

TEST_F(DragCoordinator, ADragCollectsTheSelectedRowsInOrderAndShowsTheFirstAndLast)
{
    EXPECT_FALSE(drag.drag_row_PRG({}, item, BankViewText, 0, 7)) << "nothing selected";
    EXPECT_FALSE(drag.drag_row_PRG({7}, item, BankViewText, 0, -1)) << "no row pressed";
    EXPECT_FALSE(drag.drag_row_PRG({7}, item, BankViewText, 3, 7)) << "no bank D on the Desktop";
    EXPECT_FALSE(drag.drag_row_LIBLIST(item, {9}, 3, 9)) << "past the category's end";
    EXPECT_FALSE(drag.drag_row_PHAN({200}, item, 0)) << "past the phantom bank";
    // A refused drag must leave neither programs nor a source row behind, since a following drop
    // would act on them.
    EXPECT_EQ(drag.DRAG_COUNT(), 0);
    EXPECT_EQ(drag.exPr_A, -1);

    // Rows of a bank run from 0 to 127, so 128 is left out and three programs remain. The pressed
    // row 7, not the first selected row 3, becomes the source row.
    ASSERT_TRUE(drag.drag_row_PRG({3, 7, 9, 128}, item, BankListText, 1, 7));
    ASSERT_EQ(drag.DRAG_COUNT(), 3) << "a row past the bank is left out";
    EXPECT_EQ(drag.DRAG[0].GetData(), sim(1, 3));
    EXPECT_EQ(drag.DRAG[2].GetData(), sim(1, 9));
    EXPECT_EQ(std::pair(drag.exBn_A, drag.exPr_A), std::pair(1LL, 7LL));
    EXPECT_EQ(item.Text, BankListText);
    EXPECT_EQ(item.Picture.size(), QSize(160, 48));
    // Two lines of yellow text on black: the first and the last program.
    auto linesLit = [&] {
        int lines = 0;
        // The picture is searched in two bands, rows 0 to 15 and 16 to 31. Yellow has a high red
        // part and black has none, so one pixel with red above 100 marks a band as holding text.
        for (int top : {0, 16}) {
            bool lit = false;
            for (int y = top; y < top + 16 && !lit; ++y)
                for (int x = 0; x < 160 && !lit; ++x)
                    lit = item.Picture.pixelColor(x, y).red() > 100;
            lines += lit;
        }
        return lines;
    };
    EXPECT_EQ(linesLit(), 2);
    Declaration_Module::ZUV_PROG[1][3]->SetData(sim(5, 5));
    EXPECT_EQ(drag.DRAG[0].GetData(), sim(1, 3)) << "the collection is a private copy";

    ASSERT_TRUE(drag.drag_row_LIBLIST(item, {2}, 3, 2));
    EXPECT_EQ(drag.DRAG_COUNT(), 1);
    // A single program is both first and last, and it is shown once.
    EXPECT_EQ(linesLit(), 1);
}

TEST_F(DragCoordinator, DropsOnABankList)
{
    struct Case {
        const char* name;
        QString from;   // drag text
        // The bank is also the number checked in the slots: after an exchange the dragged program
        // has to be found in the drop's place and the other way round.
        long long bank; // dragged from
        std::vector<long long> rows;
        std::vector<std::pair<long long, long long>> over; // drag-over reports
        long long dropBank;
        // The drag text of the list that takes the drop. When it equals the dragged text, the drop
        // is within one kind of list, and a single program is exchanged instead of copied.
        QString own;
        // The order counts: an exchange writes the destination first and the source second, as in
        // {2, 20} and then {0, 5}.
        QList<QPair<int, int>> written;
        // The row that the taking list is told to select: -1 for none, and nullopt when the drop
        // says nothing about the selection.
        std::optional<long long> selected;
    };
    const Case cases[] = {
        {"exchange across banks", BankViewText, 0, {5}, {{0, 5}, {2, 20}}, 2, BankViewText,
         {{2, 20}, {0, 5}}, -1},
        {"dropped on its own row", BankViewText, 0, {5}, {{0, 5}}, 0, BankViewText, {}, 5},
        // The row was recorded on bank B's list; bank C's list took the drop
        // below its rows: no partner, nothing exchanged.
        {"recorded on another list", BankViewText, 0, {5}, {{1, 30}, {2, -1}}, 2, BankViewText, {}, -1},
        {"several on their own kind", BankListText, 0, {1, 2}, {{0, 9}}, 0, BankListText, {}, std::nullopt},
        {"librarian exchange", BankListText, 1, {4}, {{1, 9}}, 1, BankListText, {{1, 9}, {1, 4}},
         std::nullopt},
        {"one program from another list", BankViewText, 1, {6}, {{0, 4}}, 0, BankListText, {{0, 4}},
         std::nullopt},
        {"no row reported there: slot 0", BankListText, 0, {6}, {{0, 4}}, 2, BankViewText, {{2, 0}},
         std::nullopt},
        {"no bank D on the Desktop", BankListText, 0, {6}, {{3, 4}}, 3, BankViewText, {}, std::nullopt},
        // A text from elsewhere, over what a drag ended outside every list left.
        {"foreign text", QStringLiteral("drag prx prg "), 0, {6}, {{0, 4}}, 0, BankListText, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from fresh programs by running SetUp and TearDown itself, inside the
        // pair that the test framework runs. Both therefore have to bear being called again.
        SetUp();
        ASSERT_TRUE(drag.drag_row_PRG(c.rows, item, c.from, c.bank, c.rows.front()));
        // Replays the pointer's way over the lists. The last report decides: {0, 5} followed by
        // {2, 20} leaves bank 2, row 20 as the destination.
        for (auto [list, row] : c.over)
            drag.Source_B(list, row);
        EXPECT_EQ(drag.drop_toBanks(c.from, c.dropBank, c.own), c.selected);
        settle();
        EXPECT_EQ(writes(), c.written);
        EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
        // Two writes mark an exchange. In the first row slot(2, 20) must now hold sim(0, 5), and
        // slot(0, 5) must hold sim(2, 20).
        if (c.written.size() == 2) {
            EXPECT_EQ(slot(c.dropBank, c.written[0].second), sim(c.bank, c.rows.front()));
            EXPECT_EQ(slot(c.bank, c.rows.front()), sim(c.dropBank, c.written[0].second));
        }
        TearDown();
    }
}

TEST_F(DragCoordinator, SeveralProgramsAskAfterTheDropAndStopAtTheLastSlot)
{
    ASSERT_TRUE(drag.drag_row_LIBLIST(item, {0, 1, 2}, 3, 0));
    // Three programs from row 126 on would need slots 126, 127 and 128, and the last of these does
    // not exist.
    drag.Source_B(0, 126);
    TestEnvironment::dialogs().answer(Dialogs::No);
    drag.drop_toBanks(LibListText, 0, BankViewText);
    EXPECT_TRUE(messages().isEmpty()) << "nothing is asked while the drop is under way";
    settle();
    // Slots are counted from one in the question, so 126 and 127 read as 127 and 128. The range
    // ends at the last real slot, not at the place the third program would take.
    ASSERT_EQ(messages(), QStringList{QStringLiteral("Replace Presets: A: 127 SIM 0-126... to  A: 128 SIM 0-127?")});
    EXPECT_TRUE(writes().isEmpty());
    EXPECT_EQ(drag.DRAG_COUNT(), 3) << "No keeps the collection";

    TestEnvironment::dialogs().answer(Dialogs::Yes);
    // No new drag and no new drag-over report is needed: the kept collection and the kept row 126
    // serve the second drop.
    drag.drop_toBanks(LibListText, 0, BankViewText);
    settle();
    EXPECT_EQ(writes(), (QList<QPair<int, int>>{{0, 126}, {0, 127}})) << "the third has no slot";
    EXPECT_EQ(slot(0, 127), new_sup_module::PLIB->getItem(1, 3));
    EXPECT_EQ(drag.DRAG_COUNT(), 0);
}

TEST_F(DragCoordinator, ADropsLateQuestionIsDroppedWhenANewDragStartsBeforeItOpens)
{
    // Library programs dropped on bank A; before the question opens the user
    // already drags two other programs out of bank B. Answering the stale
    // question must not write the new drag's programs over A.
    ASSERT_TRUE(drag.drag_row_LIBLIST(item, {0, 1}, 3, 0));
    drag.Source_B(0, 20);
    // Yes is prepared so that a stale question, if it did open, would be confirmed and would show
    // up as writes.
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    drag.drop_toBanks(LibListText, 0, BankViewText);
    // No settle() may come before this line, since that would open the first drop's question ahead
    // of the new drag.
    ASSERT_TRUE(drag.drag_row_PRG({5, 6}, item, BankListText, 1, 5));
    settle();
    EXPECT_TRUE(messages().isEmpty()) << "the old drop's question is not asked";
    EXPECT_TRUE(writes().isEmpty());
    EXPECT_EQ(slot(0, 20), sim(0, 20));
    EXPECT_EQ(slot(0, 21), sim(0, 21));
    EXPECT_EQ(drag.DRAG_COUNT(), 2) << "the new drag keeps its programs";
}

TEST_F(DragCoordinator, LibraryDropsAppendOrExchangeWithinTheirCategory)
{
    Library_Class& lib = *new_sup_module::PLIB;
    // From a bank onto category box 5: appended, filed under 5.
    ASSERT_TRUE(drag.drag_row_PRG({2, 3}, item, BankViewText, 0, 2));
    drag.drop_toLibList(BankViewText, 5, BankViewText);
    ASSERT_EQ(lib.getCatSize(5), 2);
    // The source record came from a bank, so a 5 at byte 117 shows that the drop files the record
    // under its new category. The name is read from byte 184 on.
    EXPECT_EQ(lib.getItem(1, 5).at(117), 5);
    EXPECT_EQ(lib.getItem(1, 5).mid(184, 9), QByteArray("SIM 0-003"));

    // Within the list: one program exchanges with the row under the pointer.
    ASSERT_TRUE(drag.drag_row_LIBLIST(item, {0}, 3, 0));
    // Reports row 2 of category 3. After the drop, rows 0 and 2 have changed places: "SIM 7-000"
    // stands in row 2 and "SIM 7-002" in row 0.
    drag.Source_B(3, 2);
    drag.drop_toLibList(LibListText, 3, LibListText);
    EXPECT_EQ(lib.getItem(2, 3).mid(184, 9), QByteArray("SIM 7-000"));
    EXPECT_EQ(lib.getItem(0, 3).mid(184, 9), QByteArray("SIM 7-002"));

    // Two programs, a row past the end, or a row of another category: nothing.
    const QByteArray before = lib.DATAS[3];
    ASSERT_TRUE(drag.drag_row_LIBLIST(item, {0, 1}, 3, 0));
    drag.Source_B(3, 2);
    drag.drop_toLibList(LibListText, 3, LibListText);
    ASSERT_TRUE(drag.drag_row_LIBLIST(item, {0}, 3, 0));
    drag.Source_B(3, 40);
    drag.drop_toLibList(LibListText, 3, LibListText);
    ASSERT_TRUE(drag.drag_row_LIBLIST(item, {0}, 3, 0));
    drag.Source_B(5, 1);
    drag.drop_toLibList(LibListText, 5, LibListText);
    EXPECT_EQ(lib.DATAS[3], before);
    // A refused drop still empties the collection, so nothing stays behind for a later drop.
    EXPECT_EQ(drag.DRAG_COUNT(), 0);
    ASSERT_TRUE(drag.drag_row_PRG({4}, item, BankViewText, 0, 4));
    // Programs are collected and both texts agree, yet the drop is refused: the text itself has to
    // be one of the lists' own.
    drag.drop_toLibList(QStringLiteral("file:///tmp/x.syx"), 5, QStringLiteral("file:///tmp/x.syx"));
    EXPECT_EQ(lib.getCatSize(5), 2) << "a foreign text adds nothing";
}

TEST_F(DragCoordinator, TopOffspringTakesOnlyTheKnownOtherLists)
{
    const std::pair<QString, bool> cases[] = {
        {BankViewText, false}, {BankListText, true}, {LibListText, true},
        {QStringLiteral("hello"), false},
    };
    for (const auto& [text, taken] : cases) {
        // Emptied for each row, so that the count below belongs to this drop alone.
        top_.clear();
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(drag.drag_row_PRG({1, 2}, item, text, 0, 1));
        drag.drop_toTopKids(text);
        EXPECT_EQ(top_.size(), taken ? 2u : 0u);
        // The collection is used up whether the list took the programs or not.
        EXPECT_EQ(drag.DRAG_COUNT(), 0);
    }
    ASSERT_TRUE(drag.drag_row_PRG({1, 2}, item, BankListText, 0, 1));
    drag.drop_toTopKids(BankListText);
    // The list holds the two programs of the drop just before, since the loop's last row, "hello",
    // added none. Rows 0 and 1 are therefore collected and row 9 is left out.
    ASSERT_TRUE(drag.drag_row_TOPKIDS({0, 1, 9}, item, 0)) << "row 9 is past the list";
    EXPECT_EQ(drag.DRAG_COUNT(), 2);
    drag.drop_toTopKids(TopKidsText);
    EXPECT_EQ(top_.size(), 2u) << "its own drag is refused";
}

TEST_F(DragCoordinator, PhantomDropsReplaceFromTheSelectedRowAfterAsking)
{
    ASSERT_TRUE(drag.drag_row_PRG({0, 1, 2, 3}, item, BankViewText, 1, 0));
    // Row 50 is reported but does not count for a drop from another list: the programs go to the
    // selected program 10 and on to 13.
    drag.Source_B(0, 50);
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    // The spaces around the name do not appear in the question, which reads "11 Ten".
    phantom_->PHAN_P[10]->SetName(" Ten ");
    phantom_->PHAN_P[13]->SetName("Thirteen");
    drag.drop_toPhantom(BankViewText);
    settle();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Replace: 11 Ten...  ...14 Thirteen?")});
    // The bank's data keeps 256 bytes for each program, so program 10 starts at byte 2560 and
    // program 13 at 3328.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(phantom_->DATA[0].mid((10 + i) * 256, 256), sim(1, i)) << i;
    EXPECT_TRUE(writes().isEmpty()) << "nothing goes to the instrument";

    // Within the phantom list: one program exchanges with the reported row.
    ASSERT_TRUE(drag.drag_row_PHAN({10}, item, 10));
    // Within the list's own drag the reported row does count. The replacement above put sim(1, 0)
    // in row 10 and sim(1, 2) in row 12, and the exchange swaps those two.
    drag.Source_B(0, 12);
    drag.drop_toPhantom(PhantomText);
    EXPECT_EQ(phantom_->DATA[0].mid(12 * 256, 256), sim(1, 0));
    EXPECT_EQ(phantom_->DATA[0].mid(10 * 256, 256), sim(1, 2));

    // While a factory bank shows, the exchange changes not even the working copies.
    phantom_->ACTIVE = false;
    ASSERT_TRUE(drag.drag_row_PHAN({10}, item, 10));
    drag.Source_B(0, 12);
    drag.drop_toPhantom(PhantomText);
    // Both rows still hold what the exchange before left in them, so no second swap took place.
    EXPECT_EQ(phantom_->PHAN_P[10]->GetData(), sim(1, 2));
    EXPECT_EQ(phantom_->PHAN_P[12]->GetData(), sim(1, 0));
    phantom_->ACTIVE = true;

    // No destination: told so, nothing written.
    TestEnvironment::dialogs().clear();
    // A negative program makes the destination hook return false, which leads to the message
    // instead of a question.
    phantom_->phan_PROG = -1;
    ASSERT_TRUE(drag.drag_row_PRG({5}, item, BankViewText, 1, 5));
    drag.drop_toPhantom(BankViewText);
    settle();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Select destination.")});
    EXPECT_EQ(drag.DRAG_COUNT(), 0);
}

TEST_F(DragCoordinator, ALargeSelectionIsCollectedWhole)
{
    for (int i = 0; i < 1100; ++i) {
        // A bank has 128 programs, so the blocks repeat after row 127. The count of 1100 below
        // also shows that equal programs are neither merged nor skipped.
        QByteArray r = SimulatedInstrument::makeBlock(6, i % 128);
        new_sup_module::PLIB->AddItem(r, 9);
    }
    std::vector<long long> all(1100);
    for (int i = 0; i < 1100; ++i)
        all[size_t(i)] = i;
    ASSERT_TRUE(drag.drag_row_LIBLIST(item, all, 9, 0));
    EXPECT_EQ(drag.DRAG_COUNT(), 1100);
    // The whole collection goes into category 4, which had no programs, so its size afterwards is
    // exactly the number collected.
    drag.drop_toLibList(LibListText, 4, BankViewText);
    EXPECT_EQ(new_sup_module::PLIB->getCatSize(4), 1100);
}

TEST_F(DragCoordinator, EachListHandsItsDragsOverAsItsRowsName)
{
    // One program is placed in Top Offspring, because its row 0 must exist for the drag below to
    // start.
    top_.emplace_back();
    top_.back().SetData(sim(6, 1));
    // The library list reports the current category in the place of a bank, hence the 3 in its
    // expected pairs.
    new_sup_module::PLIB->SetCurrentCategory(3);
    struct Case {
        const char* name;
        std::unique_ptr<ProgramRowSource> rows;
        long long row;
        QString text; // the drag's, empty when none starts
        std::pair<long long, long long> a; // source A after the start
        std::pair<long long, long long> b; // source B after a drag over row 9
    };
    Case cases[] = {
        {"a bank's list", BankRows::OfBank([] { return 1LL; }, DragSource::BankView), 5, BankViewText, {1, 5}, {1, 9}},
        {"the librarian's bank list", BankRows::OfBank([] { return 2LL; }, DragSource::BankList), 4, BankListText,
         {2, 4}, {2, 9}},
        {"the library list", std::make_unique<LibraryCategoryRows>(), 1, LibListText, {3, 1}, {3, 9}},
        {"the phantom programs", std::make_unique<PhantomRows>(), 10, PhantomText, {0, 10}, {0, 9}},
        {"Top Offspring, recording no rows", std::make_unique<OffspringRows>(OffspringRows::Which::Top), 0,
         TopKidsText, {-1, -1}, {-1, -1}},
        {"the Kids, with no offspring", std::make_unique<OffspringRows>(OffspringRows::Which::Kids), 0, QString(),
         {-1, -1}, {-1, -1}},
        {"the snapshots, which start no drags", std::make_unique<SnapshotRows>(), 0, QString(), {-1, -1}, {-1, -1}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a row expecting {-1, -1} would see the places recorded by the list before
        // it.
        drag.reset();
        item = DragItem();
        EXPECT_EQ(drag.drag_rows(*c.rows, {c.row}, item, c.row), !c.text.isEmpty());
        EXPECT_EQ(item.Text, c.text);
        EXPECT_EQ(std::pair(drag.exBn_A, drag.exPr_A), c.a);
        // Also done when no drag has started. Lists that record no rows leave source B at -1, and
        // the phantom list reports bank 0 with the row.
        drag.drag_over(*c.rows, 9);
        EXPECT_EQ(std::pair(drag.exBn_B, drag.exPr_B), c.b);
    }

    // Without a library the library list hands nothing over.
    librarian::closeLibrary();
    drag.reset();
    const LibraryCategoryRows library;
    EXPECT_FALSE(drag.drag_rows(library, {1}, item, 1));
    drag.drag_over(library, 9);
    EXPECT_EQ(drag.exPr_B, -1);
    // handed tells whether the list passed the drop on at all; here it has no library to pass it
    // to.
    EXPECT_FALSE(drag.drop_rows(library, LibListText).handed);
}

TEST_F(DragCoordinator, EachListsDropReachesTheDropOfItsKind)
{
    // An exchange across the bank view's lists: the taking list selects no row.
    const auto bankA = BankRows::OfBank([] { return 0LL; }, DragSource::BankView);
    const auto bankC = BankRows::OfBank([] { return 2LL; }, DragSource::BankView);
    ASSERT_TRUE(drag.drag_rows(*bankA, {5}, item, 5));
    // Row 20 of bank C is recorded as the destination, and the drop that follows gets just the
    // list and the text, so it depends on this call.
    drag.drag_over(*bankC, 20);
    const T::RowDrop exchanged = drag.drop_rows(*bankC, item.Text);
    EXPECT_TRUE(exchanged.handed);
    EXPECT_EQ(exchanged.select, -1);
    EXPECT_EQ(writes(), (QList<QPair<int, int>>{{2, 20}, {0, 5}}));

    // A library record onto Top Offspring, which keeps it.
    const OffspringRows top(OffspringRows::Which::Top);
    const LibraryCategoryRows library;
    new_sup_module::PLIB->SetCurrentCategory(3);
    ASSERT_TRUE(drag.drag_rows(library, {2}, item, 2));
    const T::RowDrop kept = drag.drop_rows(top, item.Text);
    EXPECT_TRUE(kept.handed);
    // No value here means that the drop says nothing about the selection, unlike the -1 above,
    // which clears it.
    EXPECT_FALSE(kept.select);
    ASSERT_EQ(top_.size(), 1u);
    EXPECT_EQ(top_[0].GetData(), new_sup_module::PLIB->getItem(2, 3));

    // The Kids take no drops.
    ASSERT_TRUE(drag.drag_rows(library, {2}, item, 2));
    // The drop is turned away before any drop routine runs, so the collection survives. A refusal
    // inside drop_toTopKids, by contrast, empties it.
    EXPECT_FALSE(drag.drop_rows(OffspringRows(OffspringRows::Which::Kids), item.Text).handed);
    EXPECT_EQ(drag.DRAG_COUNT(), 1) << "the collection stays";
    EXPECT_EQ(top_.size(), 1u);
}
