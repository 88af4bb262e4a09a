// The library's records: deleting, replacing, naming, moving and sending them,
// the category menu and starting a new library; and the program copy buffer
// with its paste into a bank and its exchange with the snapshots.

#include "support/LibrarianFixture.h"

#include "core/base/CurrentProgram.h"
#include "core/base/SingleInstances.h"
#include "core/dialogs/QSnapShots.h"
#include "core/library/Library_Class.h"
#include "platform/Beep.h"
#include "support/Builders.h"

using build::record;

namespace {

// Each test starts from a new library with bank 0 current. seeds() then reads back which records a
// category holds and in what order, while sysex(), writes() and editDumps() sort the bytes that
// went out.
class LibraryTest : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        librarian::newLibrary();
        TestEnvironment::popups().clear();
        // The current bank outlives a test, and the paste test below sets it to 1, so it is put
        // back to 0 first.
        Program_Module::Cur_SBn = 0;
    }

    Library_Class& library() { return *new_sup_module::PLIB; }

    // Fills the category with records 0 to count - 1 (seeds 0 to count - 1).
    void fill(long long category, int count)
    {
        // The number goes into both the seed and the name. seeds() relies on the five characters
        // of "Prog " ahead of it, so a changed prefix needs a changed offset there.
        for (int n = 0; n < count; ++n) {
            QByteArray r = record(n, int(category), "Prog " + QByteArray::number(n));
            library().AddItem(r, category);
        }
    }

    // The seeds of the category's records, read back from their name bytes.
    QList<int> seeds(long long category)
    {
        // The name starts at 184 and the prefix takes five bytes, so the number lies in 189 to
        // 199: "Prog 3" leaves "3" and ten blanks, which become 3. A name without a number there
        // reads as 0, so this suits the records made by fill().
        QList<int> out;
        for (long long n = 0; n < library().getCatSize(category); ++n)
            out << library().getItem(n, category).mid(189, 11).trimmed().toInt();
        return out;
    }

    // Every system-exclusive message sent, whole, in order.
    static QList<QByteArray> sysex()
    {
        // Takes everything from each 0xF0 to the next 0xF7, both included, and passes over what
        // lies between messages. Going on from i + 1 finds the next message because the data
        // inside one stays below 0x80.
        QList<QByteArray> out;
        const QByteArray bytes = sentBytes();
        for (qsizetype i = bytes.indexOf(char(0xF0)); i >= 0; i = bytes.indexOf(char(0xF0), i + 1)) {
            const qsizetype end = bytes.indexOf(char(0xF7), i);
            // Without a 0xF7 after this start no later start can have one either, so the search
            // ends.
            if (end < 0)
                break;
            out << bytes.mid(i, end - i + 1);
        }
        return out;
    }

    // (bank, program) of each program dump sent.
    static QList<QPair<int, int>> writes()
    {
        // A program dump is known by its length of 300 and 0x02 in byte 3; bank and program follow
        // in bytes 4 and 5, both counted from 0.
        QList<QPair<int, int>> out;
        for (const QByteArray& m : sysex())
            if (m.size() == 300 && m[3] == 0x02)
                out << qMakePair(int(m[4]), int(m[5]));
        return out;
    }

    // Dumps for the edit buffer have 0x03 in byte 3 and two bytes fewer than a program dump, so no
    // message counts in both lists.
    static QList<QByteArray> editDumps()
    {
        QList<QByteArray> out;
        for (const QByteArray& m : sysex())
            if (m.size() == 298 && m[3] == 0x03)
                out << m;
        return out;
    }

    static MH_Program program(const QByteArray& block)
    {
        MH_Program p;
        p.SetData(block);
        return p;
    }
};

} // namespace

// Indexes mean positions before the deletion, whatever order they come in. Taken one by one on the
// shrinking list, {4, 0, 2, 1, 3} would remove records 4, 0, 3 and 2 and leave record 1; the
// expected result is an empty category. An index named twice removes one record, and one that
// names no record removes nothing.
TEST_F(LibraryTest, DeletingRemovesExactlyTheRecordsNamedInTheirOrder)
{
    struct Case {
        QList<long long> items;
        QList<int> left;
    };
    const Case cases[] = {
        {{3, 1, 3, 99}, {0, 2, 4}},
        {{}, {0, 1, 2, 3, 4}},
        {{-1, 5}, {0, 1, 2, 3, 4}},
        {{4, 0, 2, 1, 3}, {}},
    };
    for (const Case& c : cases) {
        library().ClearCat(6);
        fill(6, 5);
        library().DeleteItemS(c.items, 6);
        EXPECT_EQ(seeds(6), c.left) << c.items.size();
    }
    library().ClearCat(6);
    fill(6, 3);
    library().DeleteItem(3, 6);
    library().DeleteItem(-1, 6);
    EXPECT_EQ(seeds(6), QList<int>({0, 1, 2}));
    library().DeleteItem(1, 6);
    EXPECT_EQ(seeds(6), QList<int>({0, 2}));
    // Neither 32 nor -1 is a category. These calls have no result to compare: the test passes if
    // they return.
    library().DeleteItemS({0}, 32);
    library().DeleteItem(0, -1);
}

// ReplaceItem stores the 256 bytes as given: a record with 0 in byte 117 goes into category 9, and
// get_Cat() then reports 0. The list that holds a record and the category byte inside it can
// therefore differ.
TEST_F(LibraryTest, ReplacingKeepsTheGivenCategoryByteAndNamingWritesSixteenLatin1Bytes)
{
    fill(9, 2);
    QByteArray other = record(7, 0);
    library().ReplaceItem(9, 1, other);
    EXPECT_EQ(library().getItem(1, 9), other);
    EXPECT_EQ(library().get_Cat(9, 1), 0) << "the category byte is not written";

    // Nothing happens with a record of another size or one that is not there.
    const QByteArray before = library().DATAS[9];
    library().ReplaceItem(9, 0, other.left(255));
    library().ReplaceItem(9, 0, other + "x");
    library().ReplaceItem(9, 2, other);
    library().ReplaceItem(40, 0, other);
    library().set_Name(9, 2, QStringLiteral("Gone"));
    library().set_Name(-1, 0, QStringLiteral("Gone"));
    EXPECT_EQ(library().DATAS[9], before);

    // The accented letter must take one byte, 0xE9, as in Latin-1; in UTF-8 it would take two.
    // Longer text is cut at 16 bytes, and a null string gives 16 blanks.
    const std::pair<QString, QByteArray> names[] = {
        {QStringLiteral("Pad \u00E9"), QByteArray("Pad \xE9           ")},
        {QStringLiteral("A name longer than sixteen"), QByteArray("A name longer th")},
        {QString(), QByteArray(16, ' ')},
    };
    for (const auto& [name, stored] : names) {
        library().set_Name(9, 0, name);
        EXPECT_EQ(library().getItem(0, 9).mid(184, 16), stored);
        // A category is one array of records laid end to end, so the first 256 bytes of before are
        // record 0. The name fills 184 to 199, which leaves the bytes ahead of it and the 56 from
        // 200 on to compare.
        EXPECT_EQ(library().getItem(0, 9).left(184), before.left(184)) << "nothing else changes";
        EXPECT_EQ(library().getItem(0, 9).mid(200, 56), before.mid(200, 56));
    }
}

TEST_F(LibraryTest, TheArpeggiatorFlagIsReadWhereTheModelKeepsIt)
{
    struct Case {
        long long model;
        int byte;
    };
    for (const Case& c : {Case{ModuleNew::MODEL_DESKTOP, 97}, Case{ModuleNew::MODEL_KEYBOARD, 103},
                          Case{ModuleNew::MODEL_X4, 103}}) {
        ModuleNew::ZUVOV_MODEL = c.model;
        library().ClearCat(2);
        for (const int value : {0, 1, 0x7F}) {
            QByteArray r(256, '\0');
            // 200 - 97 is 103 and 200 - 103 is 97. With 1 in that byte, reading the wrong one
            // would give true for record 0, whose own flag is 0.
            r[97 + 103 - c.byte] = 1; // the other model's byte says nothing here
            r[c.byte] = char(value);
            library().AddItem(r, 2);
        }
        EXPECT_FALSE(library().getPar_Arp(2, 0)) << c.model;
        EXPECT_TRUE(library().getPar_Arp(2, 1)) << c.model;
        EXPECT_TRUE(library().getPar_Arp(2, 2)) << c.model;
        EXPECT_FALSE(library().getPar_Arp(2, 3)) << "not there";
        EXPECT_FALSE(library().getPar_Arp(33, 0));
        for (long long item = 0; item < 3; ++item)
            EXPECT_FALSE(library().getPar_Uni(2, item));
    }
}

// The moved records arrive in the order they had in their category, 1 before 3, although the list
// names 3 first. The repeated 3 counts once and 42 not at all, so the result is 2. Unlike
// ReplaceItem, a move writes the new category into the byte that get_Cat() reads.
TEST_F(LibraryTest, MovingFilesTheRecordsUnderTheTargetAfterItsOwnInOneGo)
{
    fill(3, 5);
    fill(7, 1);
    EXPECT_EQ(library().MoveItems({3, 1, 3, 42}, 3, 7), 2);
    EXPECT_EQ(seeds(3), QList<int>({0, 2, 4}));
    EXPECT_EQ(seeds(7), QList<int>({0, 1, 3}));
    for (long long n = 0; n < 3; ++n)
        EXPECT_EQ(library().get_Cat(7, n), 7);
    EXPECT_EQ(library().get_Cat(3, 0), 3);
    EXPECT_EQ(library().MoveItems({0}, 3, 3), 0);
    EXPECT_EQ(library().MoveItems({0}, 3, 32), 0);
    EXPECT_EQ(library().MoveItems({0}, -1, 3), 0);
    EXPECT_EQ(seeds(3), QList<int>({0, 2, 4}));
}

TEST_F(LibraryTest, SendingARecordSendsOneEditBufferDumpAndShowsItInTheEditor)
{
    fill(4, 2);
    library().SEND_Item(1, 4);
    ASSERT_EQ(editDumps().size(), 1);
    EXPECT_EQ(sysex().size(), 1) << "nothing else goes out";
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), library().getItem(1, 4));

    const QByteArray shown = Declaration_Module::EVL_EDIT->GetData();
    // Emptying the log lets the next check cover just the three calls that name no record.
    TestEnvironment::midi().clearSent();
    library().SEND_Item(2, 4);
    library().SEND_Item(0, 31);
    library().SEND_Item(0, 40);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), shown);
}

TEST_F(LibraryTest, TheCategoryMenuShowsTheCurrentNamesAndTellsTheChoice)
{
    library().Cat_Label[12] = QStringLiteral("Horns");
    TestEnvironment::popups().choose({QStringLiteral("Horns")});
    EXPECT_EQ(library().pop_Category(), 12);
    TestEnvironment::popups().choose({QStringLiteral("Sub Bass")}, 1);
    EXPECT_EQ(library().pop_Category(), 31);
    TestEnvironment::popups().dismiss();
    EXPECT_EQ(library().pop_Category(), -1);
    EXPECT_EQ(TestEnvironment::popups().positions().size(), 3);
}

TEST_F(LibraryTest, ANewLibraryIsEmptiedOnlyWhenNothingUnsavedIsLost)
{
    const QString target = TestEnvironment::dataFolder() + QStringLiteral("/before new.m_l");
    struct Case {
        const char* what;
        int category; // where the one record lies; -1 for none
        int answer;
        // After Yes, false hands the save dialog an empty path, which counts as cancelling it and
        // must keep the library.
        bool chooseFile;
        bool emptied;
    };
    const Case cases[] = {
        {"no record: no question", -1, 0, false, true},
        {"cancelled", 2, Dialogs::Cancel, false, false},
        {"not saved", 2, Dialogs::No, false, true},
        {"saved", 2, Dialogs::Yes, true, true},
        {"save dialog cancelled", 2, Dialogs::Yes, false, false},
        {"a record past the 26th category is asked about", 29, Dialogs::Cancel, false, false},
    };
    for (const Case& c : cases) {
        // The "saved" case writes this file, and the case after it checks that none was written.
        QFile::remove(target);
        library().ClearAll();
        // These values are set so that their fate shows: emptying takes the current category back
        // to 0, a kept library stays at 5, and the label and the copied program survive either
        // way.
        library().Cat_Label[1] = QStringLiteral("Mine");
        library().SetCurrentCategory(5);
        library().COPY.Clear();
        library().copy_Add_OneProgram(program(record(1, 1)), true);
        if (c.category >= 0) {
            QByteArray r = record(2, c.category);
            library().AddItem(r, c.category);
        }
        TestEnvironment::dialogs().clear();
        if (c.answer)
            TestEnvironment::dialogs().answer(c.answer);
        if (c.answer == Dialogs::Yes)
            TestEnvironment::dialogs().choosePath(c.chooseFile ? target : QString());

        EXPECT_EQ(library().file_New_Library(), c.emptied) << c.what;
        const QStringList asked = TestEnvironment::dialogs().messages();
        EXPECT_EQ(asked.value(0), c.category < 0 ? QString() : QStringLiteral("Would you like to save changes to the library?"))
            << c.what;
        EXPECT_EQ(library().hasData(), !c.emptied) << c.what;
        EXPECT_EQ(library().Current_Cat, c.emptied ? 0 : 5) << c.what;
        EXPECT_EQ(library().Cat_Label[1], QStringLiteral("Mine")) << c.what;
        EXPECT_EQ(library().COPY_COUNT, 1) << c.what;
        EXPECT_EQ(QFile::exists(target), c.chooseFile) << c.what;
    }
    TestEnvironment::dialogs().clear();
}

TEST_F(LibraryTest, ACopyKeepsWhatWasCopiedWhateverHappensToItsSource)
{
    MH_Program& bankProgram = *Declaration_Module::ZUV_PROG[1][4];
    const QByteArray copied = bankProgram.GetData();
    // true starts the buffer anew and false, as further down, adds to it; hence the count of 2.
    library().copy_Add_OneProgram(bankProgram, true);
    bankProgram.SetName("Renamed");
    // Writing through Data changes the source's own bytes in place, so an entry that merely shared
    // that object would change with it.
    bankProgram.Data->data()[10] = 99;
    Declaration_Module::EVL_EDIT->SetData(record(5, 2));
    library().copy_Add_OneProgram(*Declaration_Module::EVL_EDIT, false);
    Declaration_Module::EVL_EDIT->SetName("Knob turned");
    ASSERT_EQ(library().COPY_COUNT, 2);
    EXPECT_EQ(library().COPY[0]->GetData(), copied);
    EXPECT_EQ(library().COPY[1]->GetData(), record(5, 2));

    // Adding an entry's bytes to the library leaves the entry as it was.
    QByteArray bytes = library().COPY[1]->GetData();
    library().AddItem(bytes, 9);
    EXPECT_EQ(library().COPY[1]->Cat(), 2);

    // Pasting into the editor gives the editor its own copy too.
    library().copy_PasteToEdit();
    Declaration_Module::EVL_EDIT->SetName("Edited again");
    EXPECT_EQ(library().COPY[0]->GetData(), copied);
    EXPECT_EQ(editDumps().size(), 1);
}

TEST_F(LibraryTest, TheBufferFillsFromProgramsAndLibraryRecordsAndNamesItsRange)
{
    fill(3, 4);
    // The entries follow the order of the given indexes, record 2 and then record 0, unlike rows
    // taken from the snapshots, which are put in row order.
    library().copy_Add_ProgramsFromLib({2, 0, 9, -1}, 3, true);
    ASSERT_EQ(library().COPY_COUNT, 2) << "indexes that name no record add nothing";
    EXPECT_EQ(library().COPY[0]->GetData(), library().getItem(2, 3));
    EXPECT_EQ(library().COPY[1]->GetData(), library().getItem(0, 3));
    // Byte 184 + 2 * 256 = 696 is the first letter of record 2's name, so the library now reads
    // "Xrog 2" while the entry must still begin with P.
    library().DATAS[3][184 + 2 * 256] = 'X';
    EXPECT_EQ(library().COPY[0]->Name().left(1), QByteArray("P")) << "a copy of the record";

    QList<ProgramRef> programs;
    for (const char* name : {"Pad  ", "  Lead", "Bass", "   "}) {
        programs << std::make_shared<MH_Program>();
        programs.last()->SetData(record(1, 0, name));
    }
    struct Case {
        int count;
        QString all;
        QString first;
    };
    // One entry gives its trimmed name, two are joined by "and", and for three the first and last
    // stand for the range, so Lead is missing from "Pad ... Bass".
    const Case cases[] = {
        {0, QString(), QString()},
        {1, QStringLiteral("Pad"), QStringLiteral("Pad")},
        {2, QStringLiteral("Pad and Lead"), QStringLiteral("Pad")},
        {3, QStringLiteral("Pad ... Bass"), QStringLiteral("Pad")},
    };
    for (const Case& c : cases) {
        library().copy_Add_Programs(programs.mid(0, c.count), true);
        EXPECT_EQ(library().COPY_COUNT, c.count);
        EXPECT_EQ(library().Copy_RangeString(true), c.all) << c.count;
        EXPECT_EQ(library().Copy_RangeString(false), c.first) << c.count;
    }
    // A user that empties the buffer by its count alone: the old entries are not read.
    library().COPY.Clear();
    library().copy_Add_Programs(programs.mid(3, 1), false);
    EXPECT_EQ(library().COPY_COUNT, 1);
    EXPECT_EQ(library().Copy_RangeString(false), QString()) << "a blank name";
    programs[0]->SetName("Changed");
    // The blank entry stays first, so its trimmed name adds nothing in front of " and ".
    library().copy_Add_Programs(programs.mid(0, 1), false);
    EXPECT_EQ(library().Copy_RangeString(true), QStringLiteral(" and Changed"));
}

TEST_F(LibraryTest, PastingIntoABankWritesThatBankAndNamesItAtBothEnds)
{
    // The current bank is B; every paste goes to the bank it is given.
    Program_Module::Cur_SBn = 1;
    struct Case {
        const char* what;
        int entries;
        long long bank;
        long long slot;
        int answer;
        QString question;
        QList<QPair<int, int>> written;
    };
    // Read before the cases run, because the first of them overwrites this very program and its
    // question must name the one about to be replaced.
    const QString nameAt = QString::fromLatin1(Declaration_Module::ZUV_PROG[2][127]->trimName());
    // Slots count from 0 and the questions from 1, with banks as letters: slot 127 of bank 2 is
    // "C: 128". Just the entries that fit are written: three at 126 become 128 - 126 = 2, and five
    // at 127 become one. An empty question means that its text is not compared.
    const Case cases[] = {
        {"one at 127", 1, 2, 127, Dialogs::Ok,
         QStringLiteral("Write/Replace Program: \nC: 128 ") + nameAt + QStringLiteral(" in the Bank?"), {{2, 127}}},
        {"three at 126: two fit", 3, 2, 126, Dialogs::Ok,
         QStringLiteral("Write/Replace Programs: \nC: 127  . . . C: 128 in the Bank?"), {{2, 126}, {2, 127}}},
        {"five at 127: only the first", 5, 1, 127, Dialogs::Ok, QString(), {{1, 127}}},
        {"two at 0 of A", 2, 0, 0, Dialogs::Ok, QStringLiteral("Write/Replace Programs: \nA: 001  . . . A: 002 in the Bank?"),
         {{0, 0}, {0, 1}}},
        {"cancelled", 2, 1, 5, Dialogs::Cancel, QStringLiteral("Write/Replace Programs: \nB: 006  . . . B: 007 in the Bank?"),
         {}},
    };
    QList<ProgramRef> programs;
    for (int n = 0; n < 5; ++n) {
        programs << std::make_shared<MH_Program>();
        programs.last()->SetData(record(n + 10, 0, "Paste " + QByteArray::number(n)));
    }
    for (const Case& c : cases) {
        library().copy_Add_Programs(programs.mid(0, c.entries), true);
        TestEnvironment::midi().clearSent();
        TestEnvironment::dialogs().clear();
        TestEnvironment::dialogs().answer(c.answer);
        library().copy_PasteToBank(c.bank, c.slot);
        ASSERT_EQ(TestEnvironment::dialogs().messages().size(), 1) << c.what;
        if (!c.question.isEmpty()) {
            EXPECT_EQ(TestEnvironment::dialogs().messages()[0], c.question) << c.what;
        }
        EXPECT_EQ(writes(), c.written) << c.what;
        for (qsizetype k = 0; k < c.written.size(); ++k)
            EXPECT_EQ(Declaration_Module::ZUV_PROG[c.bank][c.slot + k]->GetData(), programs[k]->GetData()) << c.what;
        EXPECT_EQ(library().COPY_COUNT, c.entries) << "a paste can be repeated";
    }

    // No question and nothing written outside a bank, a slot or without programs.
    for (const auto& [bank, slot] : {std::pair{-1LL, 0LL}, std::pair{9LL, 0LL}, std::pair{0LL, -1LL}, std::pair{0LL, 128LL}}) {
        // The buffer still holds the two entries of the last case, so the missing question is due
        // to the position.
        TestEnvironment::dialogs().clear();
        library().copy_PasteToBank(bank, slot);
        EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty()) << bank << "," << slot;
    }
    library().COPY.Clear();
    library().copy_PasteToBank(0, 0);
    EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty());
}

TEST_F(LibraryTest, TheBufferTakesSelectedSnapshotsAndPastesCopiesAmongThem)
{
    QSnapShots::SnapPrg.clear();
    QSnapShots::SnapPrgCount = 0;
    int beeps = 0;
    Platform::setBeepHandler([&beeps] { ++beeps; });
    for (int n = 0; n < 3; ++n)
        QSnapShots::AddSnapShot(program(record(20 + n, n, "Snap " + QByteArray::number(n))));

    // Rows in any order come in row order; a row past the last adds nothing.
    library().copy_Add_OneProgram(program(record(9, 1)), true);
    library().copy_Add_ProgramsFromSnap({2, 0, 7});
    ASSERT_EQ(library().COPY_COUNT, 2);
    EXPECT_EQ(library().COPY[0]->GetData(), record(20, 0, "Snap 0"));
    EXPECT_EQ(library().COPY[1]->GetData(), record(22, 2, "Snap 2"));
    QSnapShots::SnapPrg[0]->SetName("Changed");
    EXPECT_EQ(library().COPY[0]->GetData(), record(20, 0, "Snap 0"));

    // Pasting appends a copy of each entry, entry 0 first, and keeps the buffer.
    beeps = 0;
    // Each appended snapshot beeps once, so two entries make two beeps and take the count from 3
    // to 5.
    library().copy_PasteToSnaps();
    ASSERT_EQ(QSnapShots::SnapPrgCount, 5);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(QSnapShots::SnapPrg[3]->GetData(), record(20, 0, "Snap 0"));
    EXPECT_EQ(QSnapShots::SnapPrg[4]->GetData(), record(22, 2, "Snap 2"));
    QSnapShots::SnapPrg[4]->SetName("Pasted");
    EXPECT_EQ(library().COPY[1]->GetData(), record(22, 2, "Snap 2"));
    EXPECT_EQ(library().COPY_COUNT, 2);

    // No selected row empties the buffer, and an empty buffer pastes nothing.
    library().copy_Add_ProgramsFromSnap({});
    EXPECT_EQ(library().COPY_COUNT, 0);
    library().copy_PasteToSnaps();
    EXPECT_EQ(QSnapShots::SnapPrgCount, 5);
    EXPECT_EQ(beeps, 2);

    // The handler refers to the local variable beeps, so it is removed before that variable goes
    // out of scope.
    Platform::setBeepHandler({});
    QSnapShots::SnapPrg.clear();
    QSnapShots::SnapPrgCount = 0;
}
