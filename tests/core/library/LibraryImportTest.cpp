// Bringing programs from files into the library: a system-exclusive
// collection filed by the user's choice, with the messages left out told, the
// bank and single-program readers that take only whole dumps of the selected
// model, and one message for any file that no reader takes, with the library
// left as it was.

#include "core/app/Files_Module.h"
#include "core/base/Model.h"
#include "core/base/SingleInstances.h"
#include "core/library/LibraryFiling.h"
#include "core/library/Library_Class.h"
#include "core/library/SysexClass.h"
#include "core/midi/ZOR_Zip.h"
#include "support/Builders.h"
#include "support/LibrarianFixture.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Neighbouring seeds pass pattern arguments 29 apart, so tests that compare stored records byte by
// byte can tell which program landed in which row.
QByteArray block(int seed, int category)
{
    return build::Block::pattern(seed * 29, 7).category(category);
}

// A system-exclusive dump around block(seed, category). The defaults give one that the readers
// accept under the model SetUp selects; a test passes another model or maker to get one that is
// refused.
QByteArray dump(int seed, int category, long long model = ModuleNew::MODEL_DESKTOP, char maker = 0x01)
{
    // A data byte inside a system-exclusive message must stay below 0x80, so the program number is
    // cut to seven bits: seed 1499 becomes 91.
    return build::programDump(block(seed, category), int(model), 0, seed & 0x7F, maker);
}

// Gives the record as the library is expected to hold it after filing it under another category.
// The array comes by value, so the write to byte 117, where the category lies, leaves the caller's
// bytes alone.
QByteArray withCategory(QByteArray b, int category)
{
    b[117] = char(category);
    return b;
}

class LibraryImport : public ::testing::Test {
protected:
    // Tests with a table of cases also call this by hand before each case, because the framework
    // runs it just once per test. It therefore has to reset all that a case can leave behind:
    // records, current category and dialog messages.
    void SetUp() override
    {
        ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
        librarian::newEmptyLibrary();
        // Category 7 differs from 0, where programs with a category outside the library go, so
        // filing under the current category cannot be mistaken for that fallback.
        new_sup_module::PLIB->SetCurrentCategory(7);
        TestEnvironment::dialogs().clear();
    }
    void TearDown() override { librarian::closeLibrary(); }

    static Library_Class& library() { return *new_sup_module::PLIB; }
    // The whole content as one string, with a '|' after each of the 32 categories. The separators
    // make a record that slips into a neighbouring category change the string, even when the order
    // of the bytes stays the same.
    static QByteArray everything()
    {
        QByteArray all;
        for (int c = 0; c < 32; ++c)
            all += library().DATAS[c] + '|';
        return all;
    }
    static QStringList messages() { return TestEnvironment::dialogs().messages(); }
};

} // namespace

TEST_F(LibraryImport, ACollectionIsFiledAsTheUserAnswersTheSortingQuestion)
{
    // Text before the first message is no message. A request, a 300-byte
    // message of another kind, another maker's and dumps that name no model
    // of ZOR's are left out, and the user is told how many.
    QByteArray otherKind = dump(8, 1);
    // Byte 3 of a dump tells the kind of message. Changing just that byte keeps the length at 300,
    // so the reader cannot go by the size alone.
    otherKind[3] = 0x04;
    // Six messages are to be taken, in the order of blocks 1, 9, 2, 3, 4 and 5, and five are to be
    // left out.
    const QByteArray file = QByteArray("saved by hand\n") + dump(1, 3) + build::editDump(block(9, 1)) + dump(2, 40) + dump(3, 3)
                            + QByteArray::fromHex("F0012505F0F7") + otherKind + dump(10, 3, ModuleNew::MODEL_DESKTOP, 0x41)
                            + dump(11, 3, 0x26) + dump(4, 0) + build::editDump(block(12, 3), 0x7F) + dump(5, 31);
    const QString leftOut =
        QStringLiteral("5 messages of the file were left out: they are no program or edit-buffer dumps of the Vazur Avizoru.");

    // Only categories that receive records are listed in filed; the comparison below expects every
    // other one to be empty.
    struct Case {
        int answer;
        bool result;
        QList<QPair<int, QByteArray>> filed; // category, records in order
    };
    // With Yes, block 2 goes to category 0 because 40 is past 31, and it stands before block 4,
    // which comes later in the file. With No, all six go to the current category 7 in file order.
    // Either way byte 117 of the stored record is rewritten to the category it lies in.
    const QList<Case> cases{
        {Dialogs::Yes, true,
         {{3, block(1, 3) + block(3, 3)}, {1, block(9, 1)}, {0, withCategory(block(2, 40), 0) + block(4, 0)},
          {31, block(5, 31)}}},
        {Dialogs::No, true,
         {{7, withCategory(block(1, 3), 7) + withCategory(block(9, 1), 7) + withCategory(block(2, 40), 7)
                  + withCategory(block(3, 3), 7) + withCategory(block(4, 0), 7) + withCategory(block(5, 31), 7)}}},
        {Dialogs::Cancel, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        SetUp();
        // The answer has to be given after SetUp, which clears the dialogs.
        TestEnvironment::dialogs().answer(c.answer);
        SysexClass sysex;
        EXPECT_EQ(sysex.Load_To_PrgLibrary(file), c.result);
        EXPECT_EQ(sysex.Count, 6);
        EXPECT_EQ(sysex.LeftOut, 5);
        // Counted from 0, index 1 is the second message, the edit-buffer dump of block 9.
        EXPECT_EQ(sysex.syxType(1), 5);
        EXPECT_EQ(sysex.syxType(6), 0);
        QStringList told{QStringLiteral("Sort bank programs into corresponding library categories?")};
        // The count of messages left out is told after the question and only when something was
        // filed; a cancelled import ends with the question alone.
        if (c.result)
            told << leftOut;
        EXPECT_EQ(messages(), told);
        // Built in the same form as everything(), so one comparison covers both the content and
        // the order of all categories.
        QByteArray expected;
        for (int cat = 0; cat < 32; ++cat) {
            QByteArray records;
            for (const auto& [category, bytes] : c.filed)
                if (category == cat)
                    records = bytes;
            expected += records + '|';
        }
        EXPECT_EQ(everything(), expected);
        EXPECT_EQ(library().Current_Cat, 7);
    }
}

// 1500 programs spread over 32 categories by n % 32 give 46 or 47 records each, far more than the
// 128 of a bank.
TEST_F(LibraryImport, ACollectionOfAnySizeIsKeptWhole)
{
    QByteArray file;
    for (int n = 0; n < 1500; ++n)
        file += dump(n, n % 32);
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    EXPECT_TRUE(LibraryFiling::Import_Data(file));
    // QByteArray shares its data between copies, so a copy still held anywhere would make
    // isDetached() false.
    EXPECT_TRUE(file.isDetached()) << "nothing keeps the imported file once its programs are filed";
    long long total = 0;
    for (int c = 0; c < 32; ++c)
        total += library().getCatSize(c);
    EXPECT_EQ(total, 1500);
    // getItem takes the row first, then the category. Row 45 is the last in category 31 and comes
    // from n = 31 + 45 * 32 = 1471, so this checks that the end of a long file arrives in order.
    EXPECT_EQ(library().getItem(45, 31), block(31 + 45 * 32, 31));
}

TEST_F(LibraryImport, AFileThatNoReaderTakesIsToldOnceAndChangesNothing)
{
    // The third dump stops at 150 of its 300 bytes. The two whole dumps before it must not be
    // filed either.
    QByteArray cut = dump(1, 2) + dump(2, 2) + dump(3, 2).left(150);
    QByteArray damaged = dump(1, 2) + dump(2, 2);
    // Offset 400 is byte 100 of the second dump. 0x90 has the top bit set, which no data byte of a
    // system-exclusive message may have.
    damaged[300 + 100] = char(0x90);
    const QByteArray otherModel = dump(1, 2, ModuleNew::MODEL_KEYBOARD) + dump(2, 2, ModuleNew::MODEL_KEYBOARD);
    QByteArray badBank;
    for (int n = 0; n < 128; ++n)
        badBank += dump(n, 1);
    // Byte 20 of dump 64, in a file that otherwise has the size and form of a whole bank.
    badBank[300 * 64 + 20] = char(0x80);
    QByteArray keyboardBank;
    for (int n = 0; n < 128; ++n)
        keyboardBank += dump(n, 1, ModuleNew::MODEL_KEYBOARD);

    const QString none = QStringLiteral("The file holds no program library, bank or program. Nothing was added to the library.");
    // A dump whose model byte is unknown gets the general message; only one that names the other
    // known model is told as such.
    const struct {
        const char* what;
        QByteArray content;
        QString message;
    } cases[] = {
        {"empty", QByteArray(), QStringLiteral("The file is empty. Nothing was added to the library.")},
        {"foreign", QByteArray("just some text, nothing of the instrument"), none},
        {"only requests and a global dump", QByteArray::fromHex("F0012505F0F7F001250EF7F001250F0102F7"), none},
        {"another maker's program dumps", dump(1, 2, ModuleNew::MODEL_DESKTOP, 0x41) + dump(2, 2, ModuleNew::MODEL_DESKTOP, 0x41), none},
        {"another maker's 300-byte message", dump(1, 2, ModuleNew::MODEL_DESKTOP, 0x41), none},
        {"dumps naming no model of ZOR's", dump(1, 2, 0x26) + build::editDump(block(2, 2), 0x7F), none},
        {"truncated", cut,
         QStringLiteral("The file is incomplete: its last message is cut off. Nothing was added to the library.")},
        {"damaged", damaged,
         QStringLiteral("The file is damaged: a program in it holds invalid bytes. Nothing was added to the library.")},
        {"a bank with a damaged dump", badBank,
         QStringLiteral("The file is damaged: a program in it holds invalid bytes. Nothing was added to the library.")},
        {"the other model", otherModel,
         QStringLiteral("The file holds programs of another instrument model. Nothing was added to the library.")},
        {"the other model's bank", keyboardBank,
         QStringLiteral("The file holds programs of another instrument model. Nothing was added to the library.")},
    };
    for (const auto& c : cases) {
        // Both entry points must refuse the content with the same message.
        for (bool import : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (import ? " imported" : " loaded"));
            SetUp();
            QByteArray kept = block(77, 5);
            // A record put in beforehand lets the comparison also catch a reader that empties the
            // library before it finds the file unusable.
            library().AddItem(kept, 5);
            const QByteArray before = everything();
            EXPECT_FALSE(import ? LibraryFiling::Import_Data(c.content) : LibraryFiling::Load_Library(c.content));
            // Comparing the whole list proves that exactly one message appears, however many
            // readers were tried.
            EXPECT_EQ(messages(), QStringList{c.message});
            EXPECT_EQ(everything(), before);
        }
    }
}

TEST_F(LibraryImport, BankAndSingleProgramReadersTakeOnlyWholeDumps)
{
    QByteArray bank;
    // Programs 0 to 99 name category 4; the 28 from 100 on name 50, which is outside the library
    // and ends in category 0.
    for (int n = 0; n < 128; ++n)
        bank += dump(n, n < 100 ? 4 : 50);
    EXPECT_TRUE(LibraryFiling::Import_Data(bank));
    EXPECT_TRUE(messages().isEmpty()) << "a whole bank is filed by its own categories without a question";
    EXPECT_EQ(library().getCatSize(4), 100);
    ASSERT_EQ(library().getCatSize(0), 28);
    EXPECT_EQ(library().getItem(0, 0), withCategory(block(100, 50), 0));

    // A dump that is not a program dump, or one of another maker, makes the
    // file no bank: the collection reader takes the rest, asks, and tells
    // what it left out.
    for (const int at : {300 * 5 + 3, 300 * 5 + 1}) {
        SetUp();
        QByteArray almost = bank;
        almost[at] = 0x03;
        TestEnvironment::dialogs().answer(Dialogs::Yes);
        EXPECT_TRUE(LibraryFiling::Import_Data(almost));
        EXPECT_EQ(messages(), (QStringList{QStringLiteral("Sort bank programs into corresponding library categories?"),
                                           QStringLiteral("1 message of the file was left out: it is no program or "
                                                          "edit-buffer dump of the Vazur Avizoru.")}));
        EXPECT_EQ(library().getCatSize(4), 99);
    }

    // One program: a whole program dump of this model or a bare block files
    // under its own category, which becomes current; anything else goes on.
    SetUp();
    EXPECT_TRUE(LibraryFiling::Import_Data(dump(1, 12)));
    EXPECT_EQ(library().Current_Cat, 12);
    EXPECT_TRUE(LibraryFiling::Load_Library(block(2, 200)));
    EXPECT_EQ(library().Current_Cat, 0);
    EXPECT_EQ(library().getItem(0, 0), withCategory(block(2, 200), 0));
    EXPECT_TRUE(messages().isEmpty());
    // A lone message of the right size but another kind holds nothing for the collection reader
    // either, so the general message follows.
    QByteArray notProgram = dump(3, 12);
    notProgram[3] = 0x03;
    EXPECT_FALSE(LibraryFiling::Import_Data(notProgram));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The file holds no program library, bank or program. Nothing "
                                                     "was added to the library.")});
    EXPECT_EQ(library().getCatSize(12), 1);

    // The bounds: 31 is the library's last category, 32 the first byte past it.
    for (const auto& [byte, filed] : {std::pair{31, 31}, std::pair{32, 0}}) {
        // The library is not emptied between the two rounds, and category 0 already holds block 2,
        // so the new record is looked up at the former size.
        const long long before = library().getCatSize(filed);
        EXPECT_TRUE(LibraryFiling::Load_Library(block(4, byte))) << byte;
        ASSERT_EQ(library().getCatSize(filed), before + 1) << byte;
        EXPECT_EQ(library().Current_Cat, filed) << byte;
        EXPECT_EQ(library().getItem(before, filed), withCategory(block(4, byte), filed)) << byte;
    }
}

// Each case writes its content to one path, lets the file dialog choose it and checks what F_LOAD
// brought into an empty library.
TEST_F(LibraryImport, TheLoadDispatcherHandsEveryChosenFileToTheLibrary)
{
    QByteArray kept = block(5, 9);
    library().AddItem(kept, 9);
    library().Cat_Label[30] = QStringLiteral("Drones");
    // Collected while category 9 holds one record and label 30 reads "Drones", so loading it has
    // to bring back both.
    const QByteArray libraryFile = library().file_Collect();
    const QString path = TestEnvironment::dataFolder() + QStringLiteral("/dispatched.m_l");
    const QString none = QStringLiteral("The file holds no program library, bank or program. Nothing was added to the library.");
    const struct {
        const char* what;
        QByteArray content;
        int filedIn9;
        QStringList messages;
        const char* name30;
    } cases[] = {
        {"a library file", libraryFile, 1, {}, "Drones"},
        {"a bare program, under any former minimum", block(6, 9), 1, {}, "Pads"},
        {"a few bytes", QByteArray("F0F7"), 0, {none}, "Pads"},
        {"an empty file", QByteArray(), 0, {QStringLiteral("The file is empty. Nothing was added to the library.")}, "Pads"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Set before each load, so the label can turn into "Drones" only by coming out of the
        // library file.
        library().Cat_Label[30] = QStringLiteral("Pads");
        QFile file(path);
        // The path is reused, so Truncate is needed to remove the longer content of the case
        // before.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        TestEnvironment::dialogs().choosePath(path);
        Files_Module::F_LOAD(Files_Module::FileKind::LibraryPrograms, QString(), 0, 0);
        EXPECT_EQ(library().getCatSize(9), c.filedIn9);
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(library().Cat_Label[30], QString::fromLatin1(c.name30));
    }

    // A cancelled dialog reads nothing and says nothing.
    SetUp();
    // An empty path stands for a dialog the user cancelled.
    TestEnvironment::dialogs().choosePath(QString());
    Files_Module::F_LOAD(Files_Module::FileKind::LibraryPrograms, QString(), 0, 0);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(LibraryImport, FilingAProgramLeavesTheCallersBlockAsItWas)
{
    const struct {
        int ownCategory;
        long long category;
        long long filedUnder;
    } cases[] = {{3, 12, 12}, {40, 40, 0}, {200, -1, 0}};
    // A category given in range wins over the program's own; 40 given, or -1 with an own category
    // of 200, ends in 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ownCategory);
        SetUp();
        const auto source = std::make_shared<QByteArray>(block(1, c.ownCategory));
        ASSERT_TRUE(LibraryFiling::Add_Program(source, c.category));
        // The caller shares the block through the pointer. Filing rewrites the category byte, so
        // it has to do that on a copy.
        EXPECT_EQ(*source, block(1, c.ownCategory));
        ASSERT_EQ(library().getCatSize(c.filedUnder), 1);
        EXPECT_EQ(library().getItem(0, c.filedUnder), withCategory(block(1, c.ownCategory), int(c.filedUnder)));
        EXPECT_EQ(library().Current_Cat, c.filedUnder);
    }
}
