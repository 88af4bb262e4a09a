// The library's record operations without a window: filing bank programs,
// the copy buffer's programs and programs handed in; copying, deleting,
// clearing and moving records by row; writing records into a bank after the
// write question; and the one notice each operation that changed the library
// ends in.

#include "support/Builders.h"
#include "support/LibrarianFixture.h"

#include "core/base/CurrentProgram.h"
#include "core/base/Programs.h"
#include "core/library/CopyBuffer.h"
#include "core/library/LibraryNotice.h"
#include "core/library/LibraryOperations.h"
#include "core/library/Library_Class.h"
#include "platform/Dialogs.h"

#include <QSignalSpy>

using build::bassRecord;

namespace {

// Builds on the librarian fixture, whose lib() and messages() the tests use, and adds helpers that
// fill categories and read them back by name.
class LibraryOperationsTest : public LibrarianFixture {
protected:
    void SetUp() override
    {
        // This SetUp overrides the base's, which would not run unless called here.
        LibrarianFixture::SetUp();
        // The current bank is a global that several tests change, so each test has to start again
        // from bank 0.
        Program_Module::Cur_SBn = 0;
        librarian::newEmptyLibrary();
    }

    // Records "Bass first" .. "Bass first + count - 1" at the end of the category.
    static void fill(long long category, int count, int first = 0)
    {
        for (int n = first; n < first + count; ++n) {
            QByteArray r = bassRecord(n, int(category));
            lib().AddItem(r, category);
        }
    }

    // Names in row order, trimmed because get_Name may return them padded with blanks. get_Name
    // takes the category first and then the row, the reverse of getItem.
    static QStringList names(long long category)
    {
        QStringList out;
        for (long long r = 0; r < lib().getCatSize(category); ++r)
            out << QString::fromLatin1(lib().get_Name(category, r)).trimmed();
        return out;
    }

    // Counts over all categories, so a test that compares it with the expected number also notices
    // records filed in a wrong place.
    static long long total()
    {
        long long all = 0;
        for (int k = 0; k < Library_Class::CATEGORY_COUNT; ++k)
            all += lib().getCatSize(k);
        return all;
    }

    static ProgramRef program(const QByteArray& block)
    {
        auto p = std::make_shared<MH_Program>();
        p->SetData(block);
        return p;
    }
};

} // namespace

// Files programs of bank 1 and checks where the copies lie, which category is current afterwards,
// how many notices came and that the bank's program is unchanged. A category of -1 means that each
// program goes by its own.
TEST_F(LibraryOperationsTest, BankProgramsAreFiledAsCopiesByTheGivenOrTheirOwnCategory)
{
    // Program p of the stand-in bank names category p % 32; programs 5 and 6
    // name ones outside the library, 6 the first past its last (31).
    Declaration_Module::ZUV_PROG[1][5]->SetCat(200);
    Declaration_Module::ZUV_PROG[1][6]->SetCat(32);
    struct Case {
        QList<long long> programs;
        long long category;
        std::vector<std::pair<long long, long long>> added; // category, records added
        // Starting from 4, the current category moves only in the case of one program with a
        // category given. One program filed by its own category leaves it alone.
        long long current;
    } cases[] = {
        {{3, 9}, -1, {{3, 1}, {9, 1}}, 4},
        {{7}, 12, {{12, 1}}, 12},
        {{7}, -1, {{7, 1}}, 4},
        {{5}, -1, {{0, 1}}, 4},
        {{6}, -1, {{0, 1}}, 4},
        {{31}, -1, {{31, 1}}, 4},
        {{}, 3, {}, 4},
    };
    for (const Case& c : cases) {
        librarian::newLibrary();
        lib().SetCurrentCategory(4);
        // Program 5 names category 200 while its copy is filed under 0 and rewritten to match.
        // Comparing the data afterwards shows that only the copy was rewritten.
        const QByteArray bankBefore = Declaration_Module::ZUV_PROG[1][5]->GetData();
        QSignalSpy changed(&LibraryNotice::instance(), &LibraryNotice::Changed);
        LibraryOperations::fun_Add_ProgramsFromBankToLIB(c.programs, 1, c.category);
        // One notice comes for each call, whatever the number of programs, and even for the empty
        // list.
        EXPECT_EQ(changed.size(), 1);
        long long added = 0;
        for (const auto& [category, count] : c.added) {
            EXPECT_EQ(lib().getCatSize(category), count) << category;
            // The category stored in the record must agree with the one it lies in, also for
            // programs 5 and 6, which named others.
            EXPECT_EQ(lib().get_Cat(category, 0), category);
            added += count;
        }
        // The total equals the records expected, so nothing was filed twice or elsewhere.
        EXPECT_EQ(total(), added);
        EXPECT_EQ(lib().Current_Cat, c.current);
        EXPECT_EQ(Declaration_Module::ZUV_PROG[1][5]->GetData(), bankBefore);
    }
}

TEST_F(LibraryOperationsTest, TheWholeBankIsFiledAfterTheSortingQuestion)
{
    struct Case {
        int answer;
        bool result;
        long long inFirst, inThird;
        // The bank's 128 programs name the categories 0 to 31 in turn, so sorting puts 128 / 32 =
        // 4 in each. Unsorted, all 128 go to category 0, not to the current category 9. Cancel
        // files nothing and sends no notice.
        qsizetype notices;
    } cases[] = {
        {Dialogs::Yes, true, 4, 4, 1},
        {Dialogs::No, true, 128, 0, 1},
        {Dialogs::Cancel, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        librarian::newLibrary();
        lib().SetCurrentCategory(9);
        TestEnvironment::dialogs().clear();
        TestEnvironment::dialogs().answer(c.answer);
        QSignalSpy changed(&LibraryNotice::instance(), &LibraryNotice::Changed);
        EXPECT_EQ(LibraryOperations::fun_Add_BankToLib(), c.result);
        EXPECT_EQ(messages(), QStringList({"Sort bank programs into corresponding library categories?"}));
        EXPECT_EQ(lib().getCatSize(0), c.inFirst);
        EXPECT_EQ(lib().getCatSize(2), c.inThird);
        EXPECT_EQ(lib().Current_Cat, 9);
        EXPECT_EQ(changed.size(), c.notices);
    }

    // The bank filed is the current one once the question is answered.
    librarian::newEmptyLibrary();
    // The hook runs while the question is open and switches the current bank from 0 to 1. The name
    // "SIM 1-000" below then shows that the bank is read after the answer and not before the
    // question.
    TestEnvironment::dialogs().whileAsking([] { Program_Module::Cur_SBn = 1; });
    TestEnvironment::dialogs().answer(Dialogs::No);
    LibraryOperations::fun_Add_BankToLib();
    ASSERT_EQ(lib().getCatSize(0), 128);
    EXPECT_EQ(lib().get_Name(0, 0).trimmed(), QByteArray("SIM 1-000"));
}

// A single program is filed without a question and takes the view to its category; several are
// filed only after the question and leave the view where it was.
TEST_F(LibraryOperationsTest, TheBankArrowFilesOneProgramAtOnceAndSeveralAfterItsOwnQuestion)
{
    struct Case {
        const char* what;
        QList<long long> programs;
        int answer; // -1: nothing is asked
        long long inOwn, inFirst, current;
    } cases[] = {
        {"one program: its own category, made current", {7}, -1, 1, 0, 7},
        {"several, sorted", {3, 35}, Dialogs::Yes, 2, 0, 4},
        {"several, not sorted", {3, 35}, Dialogs::No, 0, 2, 4},
        {"several, cancelled", {3, 35}, Dialogs::Cancel, 0, 0, 4},
        {"none", {}, -1, 0, 0, 4},
    };
    for (const Case& c : cases) {
        librarian::newEmptyLibrary();
        lib().SetCurrentCategory(4);
        TestEnvironment::dialogs().clear();
        // An answer is set only for the cases that are expected to ask.
        if (c.answer >= 0)
            TestEnvironment::dialogs().answer(c.answer);
        Program_Module::Cur_SBn = 2;
        LibraryOperations::Add_FromBankToLib(c.programs);
        EXPECT_EQ(messages(), c.answer < 0 ? QStringList()
                                           : QStringList({"Sort programs into corresponding library categories?"}))
            << c.what;
        // An empty list has no front(), so category 3 is looked at instead and must stay empty.
        const long long own = c.programs.isEmpty() ? 3 : c.programs.front() % 32;
        EXPECT_EQ(lib().getCatSize(own), c.inOwn) << c.what;
        EXPECT_EQ(lib().getCatSize(0), c.inFirst) << c.what;
        EXPECT_EQ(lib().Current_Cat, c.current) << c.what;
    }

    // Several are taken from the bank current once the question is answered.
    librarian::newEmptyLibrary();
    // The bank was left at 2 by the last case. It changes to 0 during the question, and the names
    // must come from bank 0.
    TestEnvironment::dialogs().whileAsking([] { Program_Module::Cur_SBn = 0; });
    TestEnvironment::dialogs().answer(Dialogs::No);
    LibraryOperations::Add_FromBankToLib({3, 35});
    ASSERT_EQ(lib().getCatSize(0), 2);
    EXPECT_EQ(lib().get_Name(0, 1).trimmed(), QByteArray("SIM 0-035"));
}

TEST_F(LibraryOperationsTest, TheCopyBufferPastesCopiesUnderTheCategoryAndKeepsThem)
{
    fill(4, 5);
    // The first argument lists rows of category 4. With true as the last one the buffer starts
    // anew: the later call with row 0 leaves one program in it, not four.
    lib().copy_Add_ProgramsFromLib({1, 3, 4}, 4, true);
    QSignalSpy changed(&LibraryNotice::instance(), &LibraryNotice::Changed);
    // Pasting twice shows that a paste does not use up the buffer: category 5 gets the three
    // programs two times over.
    for (int n = 0; n < 2; ++n)
        LibraryOperations::fun_Add_FromCopyToLib(5);
    EXPECT_EQ(names(5), QStringList({"Bass 1", "Bass 3", "Bass 4", "Bass 1", "Bass 3", "Bass 4"}));
    // Row 2 is "Bass 4", copied out of category 4. The pasted record is changed to 5, while the
    // buffer's own entry keeps 4.
    EXPECT_EQ(lib().get_Cat(5, 2), 5);
    ASSERT_EQ(lib().COPY_COUNT, 3);
    for (const ProgramRef& entry : lib().COPY.Held())
        EXPECT_EQ(entry->Cat(), 4) << "the buffer's programs keep their categories";
    EXPECT_EQ(changed.size(), 2);

    // From a category box: several programs leave the current category as it
    // is, one takes the view with it.
    lib().SetCurrentCategory(4);
    LibraryOperations::PasteToCategory(8);
    EXPECT_EQ(lib().Current_Cat, 4);
    lib().copy_Add_ProgramsFromLib({0}, 4, true);
    LibraryOperations::PasteToCategory(9);
    EXPECT_EQ(lib().Current_Cat, 9);
    EXPECT_EQ(names(9), QStringList({"Bass 0"}));

    // An empty buffer adds nothing and is still noticed.
    lib().COPY.Clear();
    // Restarts the count, so that the 1 expected below belongs to the paste from the empty buffer.
    changed.clear();
    LibraryOperations::fun_Add_FromCopyToLib(5);
    EXPECT_EQ(lib().getCatSize(5), 6);
    EXPECT_EQ(changed.size(), 1);
}

TEST_F(LibraryOperationsTest, ProgramsGivenAreFiledAsCopiesAndNoneChangeNothing)
{
    const ProgramRef a = program(bassRecord(70, 3));
    // A program may name a category outside the library, such as 250. The category given decides
    // where it is filed, and the caller's object keeps 250.
    const ProgramRef b = program(bassRecord(71, 250));
    QSignalSpy changed(&LibraryNotice::instance(), &LibraryNotice::Changed);
    LibraryOperations::fun_Add_ProgramsToCat({a, b}, 5);
    EXPECT_EQ(names(5), QStringList({"Bass 70", "Bass 71"}));
    EXPECT_EQ(lib().get_Cat(5, 1), 5);
    EXPECT_EQ(a->Cat(), 3) << "the programs given keep their own category";
    EXPECT_EQ(b->Cat(), 250);
    EXPECT_EQ(changed.size(), 1);

    // Unlike filing from a bank or pasting from the buffer, an empty list here sends no notice, so
    // the count stays at 1.
    LibraryOperations::fun_Add_ProgramsToCat({}, 5);
    EXPECT_EQ(lib().getCatSize(5), 2);
    EXPECT_EQ(changed.size(), 1);

    // One block: filed under its category, which becomes current; a block of
    // another size files nothing and is not noticed.
    LibraryOperations::fun_Add_Program(std::make_shared<QByteArray>(bassRecord(72, 0)), 11);
    EXPECT_EQ(names(11), QStringList({"Bass 72"}));
    EXPECT_EQ(lib().Current_Cat, 11);
    EXPECT_EQ(changed.size(), 2);
    // 255 bytes do not make a program block. Category 12 stays empty and, just as important, 11
    // stays current.
    LibraryOperations::fun_Add_Program(std::make_shared<QByteArray>(QByteArray(255, '\0')), 12);
    EXPECT_EQ(lib().getCatSize(12), 0);
    EXPECT_EQ(lib().Current_Cat, 11);
    EXPECT_EQ(changed.size(), 2);
}

TEST_F(LibraryOperationsTest, RecordsAtTheRowsAreCopiedDeletedAndMovedInRowOrder)
{
    // Each case starts from "Bass 0" to "Bass 4" in category 2, which is current, and "Bass 9" in
    // category 6. inTwo and inSix are the names expected there after the operation.
    struct Case {
        const char* what;
        std::function<void()> operation;
        QStringList inTwo, inSix;
        long long current;
        qsizetype notices;
    };
    // Rows may come unsorted, repeated or past the end: deleting {4, 1, 1, 17} removes rows 4 and
    // 1 once each and ignores 17. Moving {3, 0, 1} appends the records as 0, 1, 3, in row order,
    // behind what the target already holds.
    const Case cases[] = {
        {"copy: the library stays", [] { LibraryOperations::fun_CopyProgramsFromLib(2, {4, 1}); },
         {"Bass 0", "Bass 1", "Bass 2", "Bass 3", "Bass 4"}, {"Bass 9"}, 2, 0},
        {"delete", [] { LibraryOperations::fun_DeleteSelected(2, {4, 1, 1, 17}); },
         {"Bass 0", "Bass 2", "Bass 3"}, {"Bass 9"}, 2, 1},
        {"delete nothing", [] { LibraryOperations::fun_DeleteSelected(2, {}); },
         {"Bass 0", "Bass 1", "Bass 2", "Bass 3", "Bass 4"}, {"Bass 9"}, 2, 0},
        {"clear: the name stays", [] { LibraryOperations::ClearCategory(2); }, {}, {"Bass 9"}, 2, 1},
        {"move three: the view stays", [] { LibraryOperations::fun_MoveFromCurCatToOtherCat(2, {3, 0, 1}, 6); },
         {"Bass 2", "Bass 4"}, {"Bass 9", "Bass 0", "Bass 1", "Bass 3"}, 2, 1},
        {"move one: the view follows", [] { LibraryOperations::fun_MoveFromCurCatToOtherCat(2, {2}, 6); },
         {"Bass 0", "Bass 1", "Bass 3", "Bass 4"}, {"Bass 9", "Bass 2"}, 6, 1},
        {"move none: redisplayed", [] { LibraryOperations::fun_MoveFromCurCatToOtherCat(2, {}, 6); },
         {"Bass 0", "Bass 1", "Bass 2", "Bass 3", "Bass 4"}, {"Bass 9"}, 2, 1},
        {"move into itself: nothing", [] { LibraryOperations::fun_MoveFromCurCatToOtherCat(2, {1}, 2); },
         {"Bass 0", "Bass 1", "Bass 2", "Bass 3", "Bass 4"}, {"Bass 9"}, 2, 0},
    };
    for (const Case& c : cases) {
        librarian::newEmptyLibrary();
        fill(2, 5);
        fill(6, 1, 9);
        lib().Cat_Label[2] = QStringLiteral("Leads");
        lib().SetCurrentCategory(2);
        // Puts "Bass 9" into the copy buffer first. A move that passed the buffer's content on
        // would show up as a second "Bass 9" in category 6.
        lib().copy_Add_ProgramsFromLib({0}, 6, true);
        // The spy is made after the preparation, so it counts only the notices of the operation
        // itself.
        QSignalSpy changed(&LibraryNotice::instance(), &LibraryNotice::Changed);
        c.operation();
        EXPECT_EQ(names(2), c.inTwo) << c.what;
        EXPECT_EQ(names(6), c.inSix) << c.what;
        // A moved record has to take on the category it was moved to, or its stored category would
        // no longer match its place.
        for (long long r = 0; r < lib().getCatSize(6); ++r)
            EXPECT_EQ(lib().get_Cat(6, r), 6) << c.what;
        EXPECT_EQ(lib().Current_Cat, c.current) << c.what;
        EXPECT_EQ(changed.size(), c.notices) << c.what;
        // Clearing a category removes its records but not its label.
        EXPECT_EQ(lib().Cat_Label[2], QStringLiteral("Leads")) << c.what;
    }
    // The copy took the rows in the order given, as copies.
    librarian::newEmptyLibrary();
    fill(2, 5);
    // Copying keeps the order given, 4 before 1, whereas moving goes by row order.
    LibraryOperations::fun_CopyProgramsFromLib(2, {4, 1});
    ASSERT_EQ(lib().COPY_COUNT, 2);
    EXPECT_EQ(lib().COPY[0]->trimName(), QByteArray("Bass 4"));
    EXPECT_EQ(lib().COPY[1]->trimName(), QByteArray("Bass 1"));
    // Renaming the library's record after the copy must not reach the buffer, which holds programs
    // of its own.
    lib().set_Name(2, 4, QStringLiteral("Renamed"));
    EXPECT_EQ(lib().COPY[0]->trimName(), QByteArray("Bass 4"));
}

TEST_F(LibraryOperationsTest, SelectingACategoryAndANewLibraryAreNoticed)
{
    fill(7, 2);
    QSignalSpy changed(&LibraryNotice::instance(), &LibraryNotice::Changed);
    LibraryOperations::SelectCategory(7);
    EXPECT_EQ(lib().Current_Cat, 7);
    EXPECT_EQ(changed.size(), 1);

    // Cancelled: nothing changes, nothing is noticed; not saved: emptied, the first current.
    TestEnvironment::dialogs().answer(Dialogs::Cancel);
    LibraryOperations::fun_New_Library();
    EXPECT_EQ(lib().getCatSize(7), 2);
    EXPECT_EQ(changed.size(), 1);
    TestEnvironment::dialogs().answer(Dialogs::No);
    LibraryOperations::fun_New_Library();
    EXPECT_FALSE(lib().hasData());
    EXPECT_EQ(lib().Current_Cat, 0);
    // One notice from selecting the category and one from the library that was emptied; the
    // cancelled call adds none.
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(messages(), QStringList({"Would you like to save changes to the library?",
                                       "Would you like to save changes to the library?"}));
}

TEST_F(LibraryOperationsTest, ImportedContentIsNoticedOnlyWhenAReaderTookIt)
{
    QSignalSpy changed(&LibraryNotice::instance(), &LibraryNotice::Changed);
    // A bare program record is enough for a reader to take it. It is filed under its own category,
    // 13, which becomes current.
    EXPECT_TRUE(LibraryOperations::Import_Data(bassRecord(80, 13)));
    EXPECT_EQ(names(13), QStringList({"Bass 80"}));
    EXPECT_EQ(lib().Current_Cat, 13);
    EXPECT_EQ(changed.size(), 1);

    // Content that no reader takes gives one message to the user but no notice, as the library
    // still holds just the one record.
    EXPECT_FALSE(LibraryOperations::Import_Data(QByteArray(32768, '\x11')));
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(total(), 1);
    EXPECT_EQ(changed.size(), 1);

    // A path that names nothing, or no path, reads nothing and tells nothing.
    TestEnvironment::dialogs().clear();
    LibraryOperations::Drop_File_toLib(QStringLiteral("/nonexistent/bank.syx"));
    LibraryOperations::Drop_File_toLib(QString());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(changed.size(), 1);
}

// Banks are shown as letters and slots counted from 1 with three digits: bank 0, slot 10 reads "A:
// 011". One slot is named with its program, several as a range from first to last.
TEST_F(LibraryOperationsTest, TheWriteQuestionNamesOneSlotWithItsProgramOrTheRange)
{
    struct Case {
        long long bank, first, last;
        QString upper, lower;
    } cases[] = {
        {0, 10, 10, "Write/Replace Program: ", "A: 011 SIM 0-010 in the Bank?"},
        {1, 125, 127, "Write/Replace Programs: ", "B: 126  . . . B: 128 in the Bank?"},
        {9, 3, 3, "Write/Replace Program: ", QString()},
    };
    // Blanks around the name are set on purpose: the question must show it trimmed.
    Declaration_Module::ZUV_PROG[0][10]->SetName("  SIM 0-010   ");
    for (const Case& c : cases) {
        const LibraryOperations::WriteQuestion question = LibraryOperations::WriteQuestionFor(c.bank, c.first, c.last);
        EXPECT_EQ(question.upper, c.upper) << c.bank;
        if (!c.lower.isEmpty())
            EXPECT_EQ(question.lower, c.lower) << c.bank;
        else
            EXPECT_TRUE(question.lower.endsWith(QStringLiteral("  in the Bank?"))) << "no program named";
    }
}

TEST_F(LibraryOperationsTest, RecordsAreWrittenIntoTheBankFromTheSlotUpToItsLastAfterTheQuestion)
{
    fill(3, 5);
    lib().copy_Add_ProgramsFromLib({0}, 3, true);
    TestEnvironment::dialogs().answer(Dialogs::Ok);
    // From slot 125 only 125, 126 and 127 are left, so of the five rows the first three are
    // written and rows 3 and 4 are dropped. The question already names the shortened range, 126 to
    // 128.
    LibraryOperations::fun_WriteProgramsFromLib(0, 125, 3, {0, 1, 2, 3, 4});
    // The dialog text is the upper and lower part of the write question joined by a line break.
    EXPECT_EQ(messages(), QStringList({"Write/Replace Programs: \nA: 126  . . . A: 128 in the Bank?"}));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Declaration_Module::ZUV_PROG[0][125 + k]->trimName(), QStringLiteral("Bass %1").arg(k).toLatin1());
    // Writing to the bank must not go through the copy buffer, where one program was put
    // beforehand.
    EXPECT_EQ(lib().COPY_COUNT, 1) << "the copy buffer keeps what it holds";

    // Cancelled, nothing is written; no rows or no slot, nothing is asked.
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().answer(Dialogs::Cancel);
    LibraryOperations::fun_WriteProgramsFromLib(0, 10, 3, {4});
    EXPECT_EQ(messages(), QStringList({"Write/Replace Program: \nA: 011 SIM 0-010 in the Bank?"}));
    EXPECT_EQ(Declaration_Module::ZUV_PROG[0][10]->trimName(), QByteArray("SIM 0-010"));
    TestEnvironment::dialogs().clear();
    LibraryOperations::fun_WriteProgramsFromLib(0, 10, 3, {});
    // Slots run from 0 to 127, so -1 and 128 are the nearest values outside on either side.
    LibraryOperations::fun_WriteProgramsFromLib(0, -1, 3, {1});
    LibraryOperations::fun_WriteProgramsFromLib(0, 128, 3, {1});
    EXPECT_TRUE(messages().isEmpty());
}

// Clear() sets the count to 0 but leaves the entries in the list, so Count() and size() can
// differ. Code that wants the valid entries has to use Held() or stay below Count().
TEST(CopyBufferTest, EmptyingKeepsTheOldEntriesToBeOverwrittenAndOnlyTheCountedOnesAreHeld)
{
    const auto entry = [](const QByteArray& name) {
        auto p = std::make_shared<MH_Program>();
        p->SetName(name);
        return p;
    };
    CopyBuffer buffer;
    buffer.Append(entry("A"));
    buffer.Append(entry("B"));
    buffer.Append(entry("C"));
    buffer.Clear();
    EXPECT_EQ(buffer.Count(), 0);
    EXPECT_EQ(buffer.size(), 3);
    EXPECT_TRUE(buffer.Held().isEmpty());
    // The append goes to index 0, the current count, and drops the old entries from there on: A, B
    // and C give way to D alone, and size and count agree again.
    buffer.Append(entry("D"));
    EXPECT_EQ(buffer.Count(), 1);
    ASSERT_EQ(buffer.size(), 1) << "the new entry goes at the count";
    EXPECT_EQ(buffer[0]->trimName(), QByteArray("D"));
    EXPECT_EQ(buffer.Held().size(), 1);
}
