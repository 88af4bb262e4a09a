/*
 * Checks how a phantom bank collection is saved to its file and read back, including files that
 * are damaged, cut short or absent. The file holds raw banks of 32768 bytes, then the marker
 * "endofbanks", then one name per bank ended by CR LF. The tests put bytes in place, construct a
 * PhantomClass, which loads them, and compare its DATA, BANK_NAME and uCount. PreSave_PHANTOM then
 * writes the collection out again. The model setting, the file and the recorded dialogs are shared
 * state, so each must be set or cleared before the object that reads it is constructed.
 */
#include "core/app/NewRejModule.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/params/ModuleNew.h"
#include "core/phantom/PhantomClass.h"
#include "core/program/MH_Program.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// 128 programs of 256 bytes each.
constexpr int kBank = 32768;

// A bank whose bytes tell it apart, its programs named as programs are.
QByteArray bank(int seed)
{
    QByteArray b(kBank, '\0');
    for (int i = 0; i < kBank; ++i)
        b[i] = char((seed * 7 + i / 3) & 0xFF);
    // The name takes 16 bytes at offset 184 of each 256-byte program, padded with spaces. Program
    // 5 of bank(2) becomes "Prog 2005"; as p stays below 1000, no two seeds share a name.
    for (int p = 0; p < 128; ++p)
        b.replace(p * 256 + 184, 16, QByteArray("Prog ").append(QByteArray::number(seed * 1000 + p)).leftJustified(16, ' '));
    return b;
}

QString phantomPath()
{
    return NewRejModule::PREFER_FOLDER() + QStringLiteral("zv08_phantombanks.dat");
}

// The ASSERT macros leave just this helper, so a failure here is recorded but the calling test
// runs on. Opening with WriteOnly empties an existing file, and the bytes are flushed when f goes
// out of scope, before a PhantomClass reads them.
void writePhantomFile(const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(NewRejModule::PREFER_FOLDER()));
    QFile f(phantomPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

QByteArray readPhantomFile()
{
    return readFile(phantomPath());
}

class PhantomFile : public ::testing::Test {
protected:
    // The initial program depends on the model, so this has to be set before a test constructs its
    // PhantomClass. One test below switches to the keyboard model.
    void SetUp() override { ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP; }
};

} // namespace

TEST_F(PhantomFile, WithoutAFileTheCollectionIsOneInitialisedBankWrittenAtQuit)
{
    PhantomClass phantom;
    // uCount is the index of the last bank, not a count: 0 means one bank and -1 means none.
    ASSERT_EQ(phantom.uCount, 0);
    const QByteArray initial = MH_Program::InitialProgram(ModuleNew::MODEL_DESKTOP);
    EXPECT_EQ(phantom.DATA[0], initial.repeated(128));
    EXPECT_EQ(phantom.BANK_NAME, QStringList{QStringLiteral("INITIAL PROGRAMS")});
    EXPECT_EQ(phantom.NEW_LINE, QByteArray("\r\n"));
    EXPECT_TRUE(phantomPath().endsWith(QStringLiteral("/Zozed ive/zv08_phantombanks.dat")));
    EXPECT_EQ(phantom.Path_PhantomData(), phantomPath());
    EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty());

    ASSERT_TRUE(QDir().mkpath(NewRejModule::PREFER_FOLDER()));
    phantom.PreSave_PHANTOM(phantom.Path_PhantomData());
    EXPECT_EQ(readPhantomFile(), initial.repeated(128) + "endofbanks" + "INITIAL PROGRAMS\r\n");
}

TEST_F(PhantomFile, ACollectionRoundTripsByteForByte)
{
    QByteArray saved;
    {
        PhantomClass phantom;
        QByteArray tricky = bank(2);
        // The marker text lands at 5 * 256 + 184 = 1464 bytes into the third bank. A reader that
        // stopped at the first "endofbanks" would cut the collection there and lose the fourth
        // bank.
        tricky.replace(5 * 256 + 184, 10, "endofbanks"); // a program named like the marker
        phantom.add_Bank(bank(1), QStringLiteral("Pads \u00E9t\u00E9"));
        phantom.add_Bank(tricky, QStringLiteral("Leads"));
        phantom.add_Bank(bank(3), QStringLiteral("x")); // too short: named by its number
        EXPECT_EQ(phantom.BANK_NAME.value(3), QStringLiteral("4"));
        writePhantomFile("");
        phantom.PreSave_PHANTOM(phantom.Path_PhantomData());
        saved = readPhantomFile();
        // Four banks, the 10-byte marker, then the names with their CR LF: 18 for "INITIAL
        // PROGRAMS", 12 for the Pads name, whose two accented letters take two bytes each, 7 for
        // "Leads" and 3 for "4".
        EXPECT_EQ(saved.size(), 4 * kBank + 10 + 18 + 12 + 7 + 3);
    }
    PhantomClass again;
    ASSERT_EQ(again.uCount, 3);
    EXPECT_EQ(again.BANK_NAME[1], QStringLiteral("Pads \u00E9t\u00E9"));
    EXPECT_EQ(again.DATA[3], bank(3));
    // Emptying the file first proves that the bytes compared below come from this second save and
    // are not left over from the first.
    writePhantomFile("");
    again.PreSave_PHANTOM(again.Path_PhantomData());
    EXPECT_EQ(readPhantomFile(), saved);
}

TEST_F(PhantomFile, BanksThatBeginLikeTheMarkerLoadBackWithTheBanksAfterThem)
{
    // The altered bank starts at offset 32768, just where the marker would stand in a one-bank
    // file. The longer beginnings also imitate one name line and three name lines after it, so
    // neither the position nor plausible names are enough to identify the real marker.
    const QByteArray beginnings[] = {"endofbanks", "endofbanksA\r\n", "endofbanksA\r\nB\r\nC\r\n"};
    for (const QByteArray& beginning : beginnings) {
        QList<QByteArray> banks{bank(1), bank(2), bank(3)};
        banks[1].replace(0, beginning.size(), beginning);
        // Without this, the next PhantomClass would load the collection saved in the previous
        // round.
        writePhantomFile("");
        {
            PhantomClass phantom;
            // With uCount at -1 the first add_Bank fills index 0, so the initial bank made by the
            // constructor does not reach the file.
            phantom.uCount = -1; // starts from no banks
            for (int n = 0; n < 3; ++n)
                phantom.add_Bank(banks[n], QStringLiteral("Bank ") + QString::number(n));
            phantom.PreSave_PHANTOM(phantom.Path_PhantomData());
        }
        PhantomClass again;
        EXPECT_TRUE(again.DATA == banks) << beginning.constData();
        EXPECT_EQ(again.BANK_NAME, (QStringList{"Bank 0", "Bank 1", "Bank 2"}));
        EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty());
    }
}

TEST_F(PhantomFile, TheReaderCutsWholeBanksAndNamesThemLineByLine)
{
    PhantomClass phantom;
    const struct {
        const char* what;
        // Only whole banks before the marker count: 40000 bytes hold one bank, and the remaining
        // 7232 are dropped.
        QByteArray file;
        // A CR ends a name and the byte after it is dropped, whether or not it is LF. So
        // "A\rxB\r\nC" gives "A" and "B", and C has no bank left to name. A lone LF stays inside
        // its name. An empty or missing name becomes "BANK" and the bank's number, counted from
        // one.
        QStringList names;
    } cases[] = {
        {"extra bytes before the marker", bank(1) + QByteArray(40000 - kBank, 'q') + "endofbanksOne\r\n", {"One"}},
        {"an empty line, and bytes after the last line",
         bank(1) + bank(2) + bank(3) + "endofbanksA\r\nB\nb\r\n\r\ntail", {"A", "B\nb", "BANK 3"}},
        {"fewer lines than banks", bank(1) + bank(2) + "endofbanksOnly\r\n", {"Only", "BANK 2"}},
        {"a CR straight after a CR", bank(1) + bank(2) + "endofbanksA\r\rB\r\n", {"A", "BANK 2"}},
        {"a name with a CR moves the later names on", bank(1) + bank(2) + "endofbanksA\rxB\r\nC\r\n", {"A", "B"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(phantom.Collection_Load(c.file)) << c.what;
        EXPECT_EQ(phantom.uCount, c.names.size() - 1) << c.what;
        EXPECT_EQ(phantom.BANK_NAME, c.names) << c.what;
        EXPECT_EQ(phantom.DATA[0], bank(1)) << c.what;
    }

    // Together these are exactly 32768 bytes, so the length alone would pass for a bank; the load
    // fails because the marker starts before a whole bank has been read.
    EXPECT_FALSE(phantom.Collection_Load(QByteArray(kBank - 10, 'a') + "endofbanks"));
    EXPECT_EQ(phantom.BANK_NAME, (QStringList{"A", "B"})) << "a rejected file leaves the collection as it was";
    phantom.uCount = -1;
    phantom.PreSave_PHANTOM(phantom.Path_PhantomData());
    EXPECT_FALSE(QFile::exists(phantomPath())) << "an empty collection writes nothing";
    // One byte too few and one too many are both ignored without changing uCount. The bank of
    // exact size then takes it from -1 to 0, and the banks held earlier are gone from DATA.
    phantom.add_Bank(bank(5).left(kBank - 1), QStringLiteral("Short"));
    phantom.add_Bank(bank(5) + 'x', QStringLiteral("Long"));
    phantom.add_Bank(bank(5), QStringLiteral("Kept"));
    EXPECT_EQ(phantom.uCount, 0);
    EXPECT_EQ(phantom.DATA, QList<QByteArray>{bank(5)});
}

TEST_F(PhantomFile, AFileThatHoldsNoCollectionGivesOneInitialisedBankAndIsKeptBesideItselfAtTheFirstSave)
{
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"one byte short of a bank", bank(1).left(kBank - 1)},
        {"marker before the end of the first bank", bank(1).left(kBank - 1) + "endofbanks" + "A\r\n"},
        // Not a collection cut short: no bank of programs begins it.
        {"text", QByteArray(kBank + 5000, 'z')},
        {"zeros", QByteArray(2 * kBank, '\0')},
        {"a .syx bank", QByteArray("\xF0\x01\x25\x02\x00\x00", 6).append(QByteArray(293, '\x01')).append('\xF7').repeated(128)},
    };
    const QString kept = phantomPath() + QStringLiteral(".unreadable");
    for (const auto& c : cases) {
        QFile::remove(kept);
        // The constructor raises the message, so the list must be emptied before the object is
        // made for the count of one to hold.
        TestEnvironment::dialogs().clear();
        writePhantomFile(c.file);
        PhantomClass phantom;
        EXPECT_EQ(phantom.BANK_NAME, QStringList{QStringLiteral("INITIAL PROGRAMS")}) << c.what;
        ASSERT_EQ(TestEnvironment::dialogs().messages().size(), 1) << c.what;
        EXPECT_TRUE(TestEnvironment::dialogs().messages()[0].endsWith(phantomPath())) << c.what;
        EXPECT_TRUE(TestEnvironment::dialogs().messages()[0].contains(QStringLiteral("zv08_phantombanks.dat.unreadable")));
        phantom.add_Bank(bank(4), QStringLiteral("New"));

        // Another file is written as always.
        const QString other = TestEnvironment::dataFolder() + QStringLiteral("/saved.zuvov_banks");
        // Saving to a different path leaves the unreadable file where it is. The size is two
        // banks, the marker, 18 bytes for the initial name and 5 for "New" with its CR LF.
        phantom.PreSave_PHANTOM(other);
        EXPECT_EQ(QFileInfo(other).size(), 2 * kBank + 10 + 18 + 5) << c.what;
        EXPECT_FALSE(QFileInfo::exists(kept));

        // This save would overwrite the unreadable file, so its bytes must first be put under the
        // ".unreadable" name.
        phantom.PreSave_PHANTOM(phantom.Path_PhantomData());
        QFile keptFile(kept);
        ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly)) << c.what;
        EXPECT_TRUE(keptFile.readAll() == c.file) << c.what;
        EXPECT_TRUE(readPhantomFile() == phantom.Collection_Bytes()) << c.what;
        phantom.PreSave_PHANTOM(phantom.Path_PhantomData());
        // The two files are the collection and the kept copy. A second save that set the file
        // aside again under a further name would make three.
        EXPECT_EQ(QDir(NewRejModule::PREFER_FOLDER()).entryList(QDir::Files).size(), 2) << "kept once";
        EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1) << "told once";
    }

    // A file larger than any collection is kept aside unread.
    QFile::remove(kept);
    {
        QFile huge(phantomPath());
        // Resizing gives the length without writing any content, and one byte over the limit is
        // the smallest size refused.
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(PhantomClass::MAX_COLLECTION_FILE + 1));
    }
    TestEnvironment::dialogs().clear();
    {
        PhantomClass phantom;
        EXPECT_EQ(phantom.BANK_NAME, QStringList{QStringLiteral("INITIAL PROGRAMS")});
        EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1);
        phantom.PreSave_PHANTOM(phantom.Path_PhantomData());
        EXPECT_EQ(QFileInfo(kept).size(), PhantomClass::MAX_COLLECTION_FILE + 1);
    }

    // Something that is there but cannot be read at all.
    ASSERT_TRUE(QFile::remove(phantomPath()));
    // A folder bearing the file's name exists but cannot be opened for reading, so it differs from
    // a missing file: the initial bank is still supplied, but with a message.
    ASSERT_TRUE(QDir().mkpath(phantomPath()));
    TestEnvironment::dialogs().clear();
    PhantomClass phantom;
    EXPECT_EQ(phantom.uCount, 0);
    EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1);
}

TEST_F(PhantomFile, ACollectionCutShortThatBeginsWithTheInitialBankOrAFactoryBankIsTakenForOne)
{
    // The first bank of most collections: the initial programs of a model,
    // or a factory bank loaded into the collection.
    for (const long long model : {ModuleNew::MODEL_DESKTOP, ModuleNew::MODEL_KEYBOARD}) {
        ModuleNew::ZUVOV_MODEL = model;
        PhantomClass phantom;
        const QByteArray initial = MH_Program::InitialProgram(model).repeated(128);
        // There is no marker, so the load succeeds only because the first bank is recognised as
        // programs. The 700 bytes after it are less than a bank and are dropped.
        ASSERT_TRUE(phantom.Collection_Load(initial + bank(2).left(700))) << model;
        EXPECT_EQ(phantom.DATA, QList<QByteArray>{initial});
        EXPECT_FALSE(phantom.CutShortText(QStringLiteral("The file")).isEmpty());
        QFile file(QStringLiteral(ZV_TEST_RESOURCES_DIR "/")
                   + (model == ModuleNew::MODEL_DESKTOP ? QStringLiteral("zuvovbanksDK.dat") : QStringLiteral("zuvovbanksKB.zuv")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray factory = ZOR_FileL_Module::GET_RECORDS_FROM_FILE(ZOR_FileL_Module::DATA_START, ZOR_FileL_Module::DATA_END,
                                                                           file.readAll(), MH_Program::BLOCK_SIZE);
        // A shorter result would make the slices below shorter than a bank, so the test stops here
        // instead.
        ASSERT_EQ(factory.size(), 3 * kBank);
        for (int b = 0; b < 3; ++b)
            EXPECT_TRUE(phantom.Collection_Load(factory.mid(b * kBank, kBank) + bank(2).left(700))) << model << " factory bank " << b;
    }
}

TEST_F(PhantomFile, AnEmptyFileIsReplacedWithoutAMessage)
{
    // Zero bytes hold nothing worth keeping, so the file is treated like a missing one, unlike the
    // unreadable files above.
    writePhantomFile("");
    PhantomClass phantom;
    EXPECT_EQ(phantom.uCount, 0);
    EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty());
    phantom.PreSave_PHANTOM(phantom.Path_PhantomData());
    EXPECT_EQ(readPhantomFile().size(), kBank + 10 + 18);
}

TEST_F(PhantomFile, AFileCutShortGivesItsWholeBanksTellsWhatIsLostAndIsKeptBesideItselfAtTheFirstSave)
{
    const QByteArray whole = bank(1) + bank(2) + bank(3) + "endofbanksA\r\nB\r\nC\r\n";
    const QString cut = QStringLiteral("The phantom bank file is cut short: ");
    const struct {
        const char* what;
        // Dividing by the bank size gives the banks loaded, and the remainder decides the wording.
        // 66036 bytes are 2 banks and 500 bytes of a damaged third. 32768 leave no remainder, so
        // whether more banks followed is unknown. 98308 leave "endo", the start of the marker, so
        // every bank is present and just the names are lost.
        qsizetype size;
        int loaded;
        QString told;
    } cases[] = {
        {"inside the third bank", 2 * kBank + 500, 2,
         cut + QStringLiteral("the 2 whole banks before the cut were loaded; the bank the cut runs through, any after it "
                              "and the bank names are lost.")},
        {"after the first bank", kBank, 1,
         cut + QStringLiteral("the one whole bank before the cut was loaded; any banks after it and the bank names are lost.")},
        {"inside the marker", 3 * kBank + 4, 3,
         cut + QStringLiteral("the 3 whole banks before the cut were loaded; only the bank names are lost.")},
    };
    const QString kept = phantomPath() + QStringLiteral(".unreadable");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(kept);
        TestEnvironment::dialogs().clear();
        writePhantomFile(whole.left(c.size));
        PhantomClass phantom;
        ASSERT_EQ(phantom.uCount, c.loaded - 1);
        for (int n = 0; n < c.loaded; ++n) {
            EXPECT_EQ(phantom.DATA[n], bank(n + 1)) << n;
            EXPECT_EQ(phantom.BANK_NAME[n], QStringLiteral("BANK ") + QString::number(n + 1));
        }
        const QStringList messages = TestEnvironment::dialogs().messages();
        ASSERT_EQ(messages.size(), 1);
        // Only the start is compared, so text that follows the kept file's name is not checked.
        EXPECT_TRUE(messages[0].startsWith(c.told + QStringLiteral("\n\nThe file is not lost: when the phantom banks are next "
                                                                   "saved, it is first kept in its folder as "
                                                                   "\"zv08_phantombanks.dat.unreadable\".")))
            << messages[0].toStdString();

        phantom.PreSave_PHANTOM(phantom.Path_PhantomData());
        // The kept copy holds the cut file in full, including the partial bank or marker that the
        // loaded collection left out.
        EXPECT_TRUE(readFile(kept) == whole.left(c.size));
        EXPECT_TRUE(readPhantomFile() == phantom.Collection_Bytes());
    }
}
