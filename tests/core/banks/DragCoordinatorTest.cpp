// Programs dragged between the bank lists, the library, the offspring lists
// and the phantom banks: what a drag collects, what each drop writes, asks
// and sends, and the drops that are refused or out of range.

#include "core/midi/MidiFixture.h"

#include "core/banks/drag_Class_Prg.h"
#include "core/base/RowListView.h"
#include "core/base/SingleInstances.h"
#include "core/library/Library_Class.h"
#include "core/phantom/PhantomClass.h"

#include <QCoreApplication>
#include <set>

namespace {

using T = drag_Class_Prg;

// The panel's lists as the collection fills and reads them: selecting a bank
// row opens that bank, as the panel's bank list does.
class Rows : public RowListView {
public:
    std::function<void()> changed;
    void AddRow(const QStringList& cells) override { rows_.push_back(cells); }
    void DeleteAllRows() override
    {
        rows_.clear();
        selected_.clear();
    }
    long long RowCount() const override { return static_cast<long long>(rows_.size()); }
    QString CellText(long long row, long long column) const override { return rows_.at(size_t(row)).value(column); }
    void SetCellText(long long row, long long column, const QString& text) override
    {
        rows_.at(size_t(row))[column] = text;
    }
    long long ListIndex() const override { return selected_.empty() ? -1 : *selected_.begin(); }
    void SetListIndex(long long row) override
    {
        selected_.clear();
        if (row >= 0 && row < RowCount())
            selected_.insert(row);
        if (changed)
            changed();
    }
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
    std::set<long long> selected_;
};

class DragCoordinator : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        connectOutput();
        new_sup_module::PLIB = std::make_unique<Library_Class>();
        new_sup_module::PLIB->ClearAll();
        for (int i = 0; i < 4; ++i) {
            QByteArray r = SimulatedInstrument::makeBlock(7, i);
            new_sup_module::PLIB->AddItem(r, 3);
        }
        phantom_ = std::make_unique<PhantomClass>();
        phantom_->ACTIVE = true;
        phantom_->phan_BANK = 0;
        phantom_->phan_PROG = 10;
        PhantomClass* pc = phantom_.get();
        banks_.changed = [pc] { pc->Select_Bank(); };
        pc->populate(&banks_, &programs_);
        T::InstallPhantom({
            [pc] { return pc->ACTIVE; },
            [pc](long long& bank, long long& prog) {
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
        });
        T::InstallOffspring({
            [this](long long row) { return row < long(top_.size()) ? &top_[size_t(row)] : nullptr; },
            [](long long) -> const MH_Program* { return nullptr; },
            [this](const MH_Program& p) { top_.push_back(p); },
        });
    }

    void TearDown() override
    {
        QCoreApplication::processEvents();
        T::InstallPhantom({});
        T::InstallOffspring({});
        new_sup_module::PLIB.reset();
        MidiFixture::TearDown();
    }

    static QList<QPair<int, int>> writes() { return programWrites(); }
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
    EXPECT_FALSE(drag.drag_row_PRG({}, item, DragText(DragSource::BankView), 0, 7)) << "nothing selected";
    EXPECT_FALSE(drag.drag_row_PRG({7}, item, DragText(DragSource::BankView), 0, -1)) << "no row pressed";
    EXPECT_FALSE(drag.drag_row_PRG({7}, item, DragText(DragSource::BankView), 3, 7)) << "no bank D on the Desktop";
    EXPECT_FALSE(drag.drag_row_LIBLIST(item, {9}, 3, 9)) << "past the category's end";
    EXPECT_FALSE(drag.drag_row_PHAN({200}, item, 0)) << "past the phantom bank";
    EXPECT_EQ(drag.DRAG_COUNT(), 0);
    EXPECT_EQ(drag.exPr_A, -1);

    ASSERT_TRUE(drag.drag_row_PRG({3, 7, 9, 128}, item, DragText(DragSource::BankList), 1, 7));
    ASSERT_EQ(drag.DRAG_COUNT(), 3) << "a row past the bank is left out";
    EXPECT_EQ(drag.DRAG[0].GetData(), sim(1, 3));
    EXPECT_EQ(drag.DRAG[2].GetData(), sim(1, 9));
    EXPECT_EQ(std::pair(drag.exBn_A, drag.exPr_A), std::pair(1LL, 7LL));
    EXPECT_EQ(item.Text, DragText(DragSource::BankList));
    EXPECT_EQ(item.Picture.size(), QSize(160, 48));
    // Two lines of yellow text on black: the first and the last program.
    auto linesLit = [&] {
        int lines = 0;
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
    EXPECT_EQ(linesLit(), 1);
}

TEST_F(DragCoordinator, DropsOnABankList)
{
    struct Case {
        const char* name;
        QString from;   // drag text
        long long bank; // dragged from
        std::vector<long long> rows;
        std::vector<std::pair<long long, long long>> over; // drag-over reports
        long long dropBank;
        QString own;
        QList<QPair<int, int>> written;
        std::optional<long long> selected;
    };
    const Case cases[] = {
        {"exchange across banks", DragText(DragSource::BankView), 0, {5}, {{0, 5}, {2, 20}}, 2, DragText(DragSource::BankView),
         {{2, 20}, {0, 5}}, -1},
        {"dropped on its own row", DragText(DragSource::BankView), 0, {5}, {{0, 5}}, 0, DragText(DragSource::BankView), {}, 5},
        // The row was recorded on bank B's list; bank C's list took the drop
        // below its rows: no partner, nothing exchanged.
        {"recorded on another list", DragText(DragSource::BankView), 0, {5}, {{1, 30}, {2, -1}}, 2, DragText(DragSource::BankView), {}, -1},
        {"several on their own kind", DragText(DragSource::BankList), 0, {1, 2}, {{0, 9}}, 0, DragText(DragSource::BankList), {}, std::nullopt},
        {"librarian exchange", DragText(DragSource::BankList), 1, {4}, {{1, 9}}, 1, DragText(DragSource::BankList), {{1, 9}, {1, 4}},
         std::nullopt},
        {"one program from another list", DragText(DragSource::BankView), 1, {6}, {{0, 4}}, 0, DragText(DragSource::BankList), {{0, 4}},
         std::nullopt},
        {"no row reported there: slot 0", DragText(DragSource::BankList), 0, {6}, {{0, 4}}, 2, DragText(DragSource::BankView), {{2, 0}},
         std::nullopt},
        {"no bank D on the Desktop", DragText(DragSource::BankList), 0, {6}, {{3, 4}}, 3, DragText(DragSource::BankView), {}, std::nullopt},
        // A text from elsewhere, over what a drag ended outside every list left.
        {"foreign text", QStringLiteral("drag prx prg "), 0, {6}, {{0, 4}}, 0, DragText(DragSource::BankList), {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_TRUE(drag.drag_row_PRG(c.rows, item, c.from, c.bank, c.rows.front()));
        for (auto [list, row] : c.over)
            drag.Source_B(list, row);
        EXPECT_EQ(drag.drop_toBanks(c.from, c.dropBank, c.own), c.selected);
        settle();
        EXPECT_EQ(writes(), c.written);
        EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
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
    drag.Source_B(0, 126);
    TestEnvironment::dialogs().answer(Dialogs::No);
    drag.drop_toBanks(DragText(DragSource::Library), 0, DragText(DragSource::BankView));
    EXPECT_TRUE(messages().isEmpty()) << "nothing is asked while the drop is under way";
    settle();
    ASSERT_EQ(messages(), QStringList{QStringLiteral("Replace Presets: A: 127 SIM 0-126... to  A: 128 SIM 0-127?")});
    EXPECT_TRUE(writes().isEmpty());
    EXPECT_EQ(drag.DRAG_COUNT(), 3) << "No keeps the collection";

    TestEnvironment::dialogs().answer(Dialogs::Yes);
    drag.drop_toBanks(DragText(DragSource::Library), 0, DragText(DragSource::BankView));
    settle();
    EXPECT_EQ(writes(), (QList<QPair<int, int>>{{0, 126}, {0, 127}})) << "the third has no slot";
    EXPECT_EQ(slot(0, 127), new_sup_module::PLIB->getItem(1, 3));
    EXPECT_EQ(drag.DRAG_COUNT(), 0);
}

TEST_F(DragCoordinator, LibraryDropsAppendOrExchangeWithinTheirCategory)
{
    Library_Class& lib = *new_sup_module::PLIB;
    // From a bank onto category box 5: appended, filed under 5.
    ASSERT_TRUE(drag.drag_row_PRG({2, 3}, item, DragText(DragSource::BankView), 0, 2));
    drag.drop_toLibList(DragText(DragSource::BankView), 5, DragText(DragSource::BankView));
    ASSERT_EQ(lib.getCatSize(5), 2);
    EXPECT_EQ(lib.getItem(1, 5).at(117), 5);
    EXPECT_EQ(lib.getItem(1, 5).mid(184, 9), QByteArray("SIM 0-003"));

    // Within the list: one program exchanges with the row under the pointer.
    ASSERT_TRUE(drag.drag_row_LIBLIST(item, {0}, 3, 0));
    drag.Source_B(3, 2);
    drag.drop_toLibList(DragText(DragSource::Library), 3, DragText(DragSource::Library));
    EXPECT_EQ(lib.getItem(2, 3).mid(184, 9), QByteArray("SIM 7-000"));
    EXPECT_EQ(lib.getItem(0, 3).mid(184, 9), QByteArray("SIM 7-002"));

    // Two programs, a row past the end, or a row of another category: nothing.
    const QByteArray before = lib.DATAS[3];
    ASSERT_TRUE(drag.drag_row_LIBLIST(item, {0, 1}, 3, 0));
    drag.Source_B(3, 2);
    drag.drop_toLibList(DragText(DragSource::Library), 3, DragText(DragSource::Library));
    ASSERT_TRUE(drag.drag_row_LIBLIST(item, {0}, 3, 0));
    drag.Source_B(3, 40);
    drag.drop_toLibList(DragText(DragSource::Library), 3, DragText(DragSource::Library));
    ASSERT_TRUE(drag.drag_row_LIBLIST(item, {0}, 3, 0));
    drag.Source_B(5, 1);
    drag.drop_toLibList(DragText(DragSource::Library), 5, DragText(DragSource::Library));
    EXPECT_EQ(lib.DATAS[3], before);
    EXPECT_EQ(drag.DRAG_COUNT(), 0);
    ASSERT_TRUE(drag.drag_row_PRG({4}, item, DragText(DragSource::BankView), 0, 4));
    drag.drop_toLibList(QStringLiteral("file:///tmp/x.syx"), 5, QStringLiteral("file:///tmp/x.syx"));
    EXPECT_EQ(lib.getCatSize(5), 2) << "a foreign text adds nothing";
}

TEST_F(DragCoordinator, TopOffspringTakesOnlyTheKnownOtherLists)
{
    const std::pair<QString, bool> cases[] = {
        {DragText(DragSource::BankView), false}, {DragText(DragSource::BankList), true}, {DragText(DragSource::Library), true},
        {QStringLiteral("hello"), false},
    };
    for (const auto& [text, taken] : cases) {
        top_.clear();
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(drag.drag_row_PRG({1, 2}, item, text, 0, 1));
        drag.drop_toTopKids(text);
        EXPECT_EQ(top_.size(), taken ? 2u : 0u);
        EXPECT_EQ(drag.DRAG_COUNT(), 0);
    }
    ASSERT_TRUE(drag.drag_row_PRG({1, 2}, item, DragText(DragSource::BankList), 0, 1));
    drag.drop_toTopKids(DragText(DragSource::BankList));
    ASSERT_TRUE(drag.drag_row_TOPKIDS({0, 1, 9}, item, 0)) << "row 9 is past the list";
    EXPECT_EQ(drag.DRAG_COUNT(), 2);
    drag.drop_toTopKids(DragText(DragSource::TopOffspring));
    EXPECT_EQ(top_.size(), 2u) << "its own drag is refused";
}

TEST_F(DragCoordinator, PhantomDropsReplaceFromTheSelectedRowAfterAsking)
{
    ASSERT_TRUE(drag.drag_row_PRG({0, 1, 2, 3}, item, DragText(DragSource::BankView), 1, 0));
    drag.Source_B(0, 50);
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    phantom_->PHAN_P[10]->SetName(" Ten ");
    phantom_->PHAN_P[13]->SetName("Thirteen");
    drag.drop_toPhantom(DragText(DragSource::BankView));
    settle();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Replace: 11 Ten...  ...14 Thirteen?")});
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(phantom_->DATA[0].mid((10 + i) * 256, 256), sim(1, i)) << i;
    EXPECT_TRUE(writes().isEmpty()) << "nothing goes to the instrument";

    // Within the phantom list: one program exchanges with the reported row.
    ASSERT_TRUE(drag.drag_row_PHAN({10}, item, 10));
    drag.Source_B(0, 12);
    drag.drop_toPhantom(DragText(DragSource::Phantom));
    EXPECT_EQ(phantom_->DATA[0].mid(12 * 256, 256), sim(1, 0));
    EXPECT_EQ(phantom_->DATA[0].mid(10 * 256, 256), sim(1, 2));

    // While a factory bank shows, the exchange changes not even the working copies.
    phantom_->ACTIVE = false;
    ASSERT_TRUE(drag.drag_row_PHAN({10}, item, 10));
    drag.Source_B(0, 12);
    drag.drop_toPhantom(DragText(DragSource::Phantom));
    EXPECT_EQ(phantom_->PHAN_P[10]->GetData(), sim(1, 2));
    EXPECT_EQ(phantom_->PHAN_P[12]->GetData(), sim(1, 0));
    phantom_->ACTIVE = true;

    // No destination: told so, nothing written.
    TestEnvironment::dialogs().clear();
    phantom_->phan_PROG = -1;
    ASSERT_TRUE(drag.drag_row_PRG({5}, item, DragText(DragSource::BankView), 1, 5));
    drag.drop_toPhantom(DragText(DragSource::BankView));
    settle();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Select destination.")});
    EXPECT_EQ(drag.DRAG_COUNT(), 0);
}

TEST_F(DragCoordinator, ALargeSelectionIsCollectedWhole)
{
    for (int i = 0; i < 1100; ++i) {
        QByteArray r = SimulatedInstrument::makeBlock(6, i % 128);
        new_sup_module::PLIB->AddItem(r, 9);
    }
    std::vector<long long> all(1100);
    for (int i = 0; i < 1100; ++i)
        all[size_t(i)] = i;
    ASSERT_TRUE(drag.drag_row_LIBLIST(item, all, 9, 0));
    EXPECT_EQ(drag.DRAG_COUNT(), 1100);
    drag.drop_toLibList(DragText(DragSource::Library), 4, DragText(DragSource::BankView));
    EXPECT_EQ(new_sup_module::PLIB->getCatSize(4), 1100);
}
