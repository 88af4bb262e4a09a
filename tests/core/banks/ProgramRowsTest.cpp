// What the program lists read of bank memory and of the library: the slot a
// row stands for and the program on it, read in place, and nothing past the
// store.

#include "support/LibrarianFixture.h"

#include "core/banks/BankRows.h"
#include "core/base/CurrentProgram.h"
#include "core/library/LibraryRows.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"

namespace {

using ProgramRowsTest = LibrarianFixture;

QByteArray bytes(QByteArrayView view)
{
    return view.toByteArray();
}

} // namespace

TEST_F(ProgramRowsTest, BankRowsReadTheSlotTheirListNamesInPlace)
{
    Program_Module::Cur_SBn = 1;
    const auto rows = BankRows::OfBank([] { return Program_Module::Cur_SBn; }, DragSource::BankList);
    EXPECT_EQ(rows->RowCount(), 128);
    ASSERT_TRUE(rows->SlotOf(5));
    EXPECT_EQ(std::pair(rows->SlotOf(5)->list, rows->SlotOf(5)->index), std::pair(1LL, 5LL));
    EXPECT_EQ(bytes(rows->ProgramAt(5)), SimulatedInstrument::makeBlock(1, 5));
    EXPECT_EQ(rows->ProgramAt(5).data(), Declaration_Module::ZUV_PROG[1][5]->Data->constData()) << "read in place";
    EXPECT_EQ(rows->Drag()->list, 1);

    Program_Module::Cur_SBn = 2;
    EXPECT_EQ(bytes(rows->ProgramAt(5)), SimulatedInstrument::makeBlock(2, 5)) << "the current bank's";
    EXPECT_EQ(rows->Drag()->list, 2);
    EXPECT_FALSE(rows->SlotOf(128));
    EXPECT_FALSE(rows->SlotOf(-1));
    EXPECT_TRUE(rows->ProgramAt(128).isEmpty());

    // Slots a list names outside bank memory, or where it holds no program, hold none.
    const BankRows named([](long long row) { return ProgramSlot{row == 0 ? 9 : 0, row == 1 ? 200 : 3}; },
                         [] { return 3LL; });
    EXPECT_TRUE(named.ProgramAt(0).isEmpty());
    EXPECT_TRUE(named.ProgramAt(1).isEmpty());
    Declaration_Module::ZUV_PROG[0][3].reset();
    EXPECT_TRUE(named.ProgramAt(2).isEmpty());
    EXPECT_FALSE(named.Drag()) << "a list that starts no drags";
}

TEST_F(ProgramRowsTest, LibraryRowsAreTheRecordsOfTheCurrentCategory)
{
    const LibraryCategoryRows rows;
    EXPECT_EQ(rows.RowCount(), 0) << "no library";
    EXPECT_FALSE(rows.SlotOf(0));
    EXPECT_TRUE(rows.ProgramAt(0).isEmpty());

    Library_Class& lib = librarian::newEmptyLibrary();
    for (int i = 0; i < 3; ++i) {
        QByteArray record = SimulatedInstrument::makeBlock(5, i);
        if (i == 1)
            record[MH_Program::NAME_OFFSET + 2] = '\x07';
        lib.AddItem(record, 6);
    }
    lib.SetCurrentCategory(6);
    EXPECT_EQ(rows.RowCount(), 3);
    EXPECT_EQ(rows.Drag()->list, 6);
    // A control byte of a name is read as a blank, in the record too.
    const QByteArray shown = bytes(rows.ProgramAt(1));
    EXPECT_EQ(shown.at(MH_Program::NAME_OFFSET + 2), ' ');
    EXPECT_EQ(shown, lib.getItem(1, 6));
    EXPECT_EQ(shown.at(MH_Program::CATEGORY_OFFSET), 6);
    // A row past the records keeps its place but holds no program.
    ASSERT_TRUE(rows.SlotOf(3));
    EXPECT_EQ(std::pair(rows.SlotOf(3)->list, rows.SlotOf(3)->index), std::pair(6LL, 3LL));
    EXPECT_TRUE(rows.ProgramAt(3).isEmpty());

    lib.SetCurrentCategory(2);
    EXPECT_EQ(rows.RowCount(), 0);
    EXPECT_TRUE(rows.ProgramAt(0).isEmpty());
}
