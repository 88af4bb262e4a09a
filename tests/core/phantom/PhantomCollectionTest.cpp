/*
 * Checks the bank collection as a file: what loading accepts, refuses or asks about, what saving
 * writes, and how the phantom bank file is read when a PhantomClass is constructed and written by
 * PreSave_PHANTOM. A collection file is the banks end to end, 32768 bytes each, then the marker
 * endofbanks, then the names, each ended by CR LF. Without the marker, the file has to begin with
 * a bank of programs before its whole banks are offered. The menu tests queue path and answer in
 * the scripted dialogs, run the command and compare DATA, BANK_NAME and the files written.
 */
#include "PhantomFixture.h"

#include "core/app/MH_FileTypes.h"
#include "core/app/NewRejModule.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/dialogs/QSnapShots.h"
#include "core/library/Library_Class.h"
#include "core/startup/ZOR_FileL_Module.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <functional>

using namespace PhantomTests;

namespace {

// Bank i is filled with the byte i & 0x7F, so bank 1000 holds 104. Such banks are no programs; a
// load takes them because the marker is there.
QByteArray collectionFile(int banks, const QByteArray& names = QByteArray())
{
    QByteArray out;
    out.reserve(qsizetype(banks) * kBank + 10 + names.size());
    for (int i = 0; i < banks; ++i)
        out += QByteArray(kBank, char(i & 0x7F));
    return out + "endofbanks" + names;
}

// A collection file of programs as this program writes them: bank b holds
// build::bank(b).
QByteArray programsFile(int banks, const QByteArray& names = QByteArray())
{
    QByteArray out;
    for (int i = 0; i < banks; ++i)
        out += bank(i);
    return out + "endofbanks" + names;
}

// Another program's XML file, its lines indented.
QByteArray xmlFile(qsizetype size)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<presets>\n";
    // Whole entries are added until size is reached, so the result can run a little past it; the
    // closing tag is left off.
    for (int n = 0; out.size() < size; ++n)
        out += "  <preset id=\"" + QByteArray::number(n) + "\" name=\"Warm Pad " + QByteArray::number(n)
             + "\">\n\t<value>64</value>\n  </preset>\n";
    return out;
}

// A file of that size that takes no room on disk.
void sparseFile(const QString& path, qint64 size)
{
    QFile f(path);
    // ASSERT in a helper leaves only the helper: the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(size));
}

} // namespace

TEST_F(Phantom, TheCollectionHoldsAtMost1001Banks)
{
    // 1003 banks against room for 1001, indexes 0 to 1000, so 2 are left out. The file has a
    // single name line, so only the first name is checked.
    ASSERT_TRUE(phantom.Collection_Load(collectionFile(1003, "first\r\n")));
    EXPECT_EQ(phantom.uCount, 1000);
    EXPECT_EQ(phantom.BANK_NAME.first(), QStringLiteral("first"));
    EXPECT_EQ(phantom.DATA.last(), QByteArray(kBank, char(1000 & 0x7F)));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("the first 1001 were loaded, 2 left out"))) << messages()[0].toStdString();

    TestEnvironment::dialogs().clear();
    // At the limit both ways of adding return false and leave uCount and DATA alone; a check after
    // the append would let the size reach 1002.
    EXPECT_FALSE(phantom.add_Bank(bank(1), QStringLiteral("One more")));
    EXPECT_FALSE(phantom.EXE_AddInitializedBank());
    EXPECT_EQ(phantom.uCount, 1000);
    EXPECT_EQ(phantom.DATA.size(), 1001);
    EXPECT_EQ(messages().size(), 2) << "each refused add says why";
}

TEST_F(Phantom, NamesWithLineFeedsSurviveTheRoundTripAndACarriageReturnIsWrittenAsABlank)
{
    // A line ends at its CR: a line feed inside, before or after a name is the
    // name's own, read and written as it is.
    const QByteArray file = programsFile(4, "Pads\nWarm\r\n\n\r\n\nLead\n\r\nLast\r\n");
    // The names hold four cases: a line feed inside, a name that is just a line feed, line feeds
    // at both ends, and none. Splitting at the line feed instead of the CR would make more than
    // four names of them.
    ASSERT_TRUE(QDir().mkpath(NewRejModule::PREFER_FOLDER()));
    writeFile(phantom.Path_PhantomData(), file);
    {
        PhantomClass started; // the start-up reads the phantom bank file
        EXPECT_EQ(started.BANK_NAME, (QStringList{"Pads\nWarm", "\n", "\nLead\n", "Last"}));
        ASSERT_TRUE(started.PreSave_PHANTOM(started.Path_PhantomData())); // and the quit writes it
    }
    EXPECT_EQ(readFile(phantom.Path_PhantomData()), file) << "written back byte for byte";
    PhantomClass again;
    EXPECT_EQ(again.BANK_NAME, (QStringList{"Pads\nWarm", "\n", "\nLead\n", "Last"}));
    EXPECT_TRUE(messages().isEmpty());

    // A CR would end the line inside the name.
    phantom.add_Bank(bank(1), QStringLiteral("Pads\r\nWarm"));
    phantom.add_Bank(bank(2), QStringLiteral("Bass\nLead\rX"));
    // A CR becomes one blank on writing, and the LF after it stays: Pads CR LF Warm reads back as
    // Pads, blank, LF, Warm.
    ASSERT_TRUE(again.Collection_Load(phantom.Collection_Bytes()));
    EXPECT_EQ(again.BANK_NAME, (QStringList{"INITIAL PROGRAMS", "Pads \nWarm", "Bass\nLead X"}));
    EXPECT_EQ(again.DATA, phantom.DATA);

    // Names another program wrote in Latin-1, a last byte UTF-8 would take for
    // the start of a character included, read as their bytes.
    ASSERT_TRUE(again.Collection_Load(programsFile(3, "Caf\xE9\r\n\xC3\r\nCaf\xC3\xA9\r\n")));
    // Each name is decoded for itself: E9 and a lone C3 are not whole UTF-8 and are read as
    // Latin-1, while C3 A9 is UTF-8 for the same letter as E9.
    EXPECT_EQ(again.BANK_NAME, (QStringList{QStringLiteral("Caf\u00E9"), QStringLiteral("\u00C3"), QStringLiteral("Caf\u00E9")}));
}

TEST_F(Phantom, AnEmptiedCollectionRemovesThePhantomFileSoTheNextStartBeginsAnew)
{
    ASSERT_TRUE(QDir().mkpath(NewRejModule::PREFER_FOLDER()));
    phantom.add_Bank(bank(1), QStringLiteral("Mine"));
    EXPECT_TRUE(phantom.PreSave_PHANTOM(phantom.Path_PhantomData()));
    ASSERT_TRUE(QFileInfo::exists(phantom.Path_PhantomData()));

    // uCount is the last index, so -1 is an empty collection, whatever DATA still holds.
    phantom.uCount = -1; // every bank removed
    const QString other = path(QStringLiteral("kept.zuvov_banks"));
    writeFile(other, "other");
    EXPECT_FALSE(phantom.PreSave_PHANTOM(other));
    EXPECT_EQ(readFile(other), QByteArray("other")) << "a file the user chose is never removed";
    // Here the path is the phantom file's own, so the file goes. The result is false as before,
    // since nothing was written.
    EXPECT_FALSE(phantom.PreSave_PHANTOM(phantom.Path_PhantomData()));
    EXPECT_FALSE(QFileInfo::exists(phantom.Path_PhantomData()));

    // With no file the constructor starts with the one initial bank; a file left behind would have
    // brought Mine back.
    PhantomClass next;
    EXPECT_EQ(next.BANK_NAME, QStringList{QStringLiteral("INITIAL PROGRAMS")});
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(Phantom, LoadCollectionRefusesWhatIsNoCollectionAndKeepsTheOneItHas)
{
    phantom.add_Bank(bank(1), QStringLiteral("Mine"));
    const QList<QByteArray> data = phantom.DATA;
    const QStringList names = phantom.BANK_NAME;
    const QString file = path(QStringLiteral("in.zuvov_banks"));
    const QString notCollection = QStringLiteral("Not a bank collection file.");

    // The program's other files, each long enough to pass for banks cut
    // short, as their writers make them of the factory programs: bytes out
    // of step with a collection's banks, whose names still read as names.
    QFile factoryFile(QStringLiteral(ZV_TEST_RESOURCES_DIR "/zuvovbanksDK.dat"));
    ASSERT_TRUE(factoryFile.open(QIODevice::ReadOnly));
    const QByteArray factory = ZOR_FileL_Module::GET_RECORDS_FROM_FILE(
        ZOR_FileL_Module::DATA_START, ZOR_FileL_Module::DATA_END, factoryFile.readAll(), MH_Program::BLOCK_SIZE);
    // Three banks of 128 programs give 384, so factoryProgram wraps at 384 and n = 384 is program
    // 0 again.
    ASSERT_EQ(factory.size(), 3 * kBank);
    const auto factoryProgram = [&](int n) { return factory.mid(n % 384 * 256, 256); };
    QByteArray library;
    {
        Library_Class written;
        written.ClearAll();
        for (int n = 0; n < 300; ++n) {
            // The category is reduced to 0 to 31 before it goes to AddItem, whatever the factory
            // byte holds.
            QByteArray r = factoryProgram(n);
            written.AddItem(r, quint8(r.at(MH_Program::CATEGORY_OFFSET)) % 32);
        }
        library = written.file_Collect();
    }
    QByteArray libraryDamagedAtItsStart = library;
    // With the first 16 bytes spoiled the start of the file can no longer give the library away,
    // so the refusal has to come from the bytes that follow.
    libraryDamagedAtItsStart.replace(0, 16, QByteArray(16, '\x55'));
    // 200 programs of 256 bytes are 51200, more than a bank's 32768, so the file is long enough to
    // matter.
    for (int n = 0; n < 200; ++n) {
        MH_Program program;
        program.SetData(factoryProgram(n));
        QSnapShots::AddSnapShot(program);
    }
    const QByteArray snapshots = ZOR_FileL_Module::Save_SnapPrg();
    // Saved first, then cleared: the snapshots are shared and would otherwise stay for later
    // tests.
    QSnapShots::Clear();
    build::fillBankMemory([&](int b, int p) { return factoryProgram(b * 128 + p); }, 3);
    const QByteArray bankData = ZOR_FileL_Module::CollectAllData();
    const QByteArray allBanks = ZOR_FileL_Module::Save_Zuvov_All_Banks();
    const QByteArray bankFile = ZOR_FileL_Module::Save_Program_Bank(0);
    // A file under one bank would be refused for its length alone and prove nothing about its
    // content, so each has to be longer.
    ASSERT_GT(snapshots.size(), kBank);
    ASSERT_GT(bankData.size(), kBank);
    ASSERT_GT(allBanks.size(), kBank);
    ASSERT_GT(bankFile.size(), kBank);

    const struct {
        const char* what;
        // The cases write to the same path, so the files are made one at a time inside the loop,
        // not while the table is built.
        std::function<void()> make;
        QString message;
    } cases[] = {
        {"truncated", [&] { writeFile(file, collectionFile(2, "A\r\nB\r\n").left(kBank - 1)); }, notCollection},
        // Without a marker a file that begins with a bank of programs may be
        // cut short: taking its banks is asked (and not answered Yes here).
        {"cut short", [&] { writeFile(file, programsFile(3).left(3 * kBank)); },
         QStringLiteral("The bank collection file is cut short: the 3 whole banks before the cut can be loaded, but any "
                        "banks after them and the bank names are lost.\n\nLoad these banks in place of the collection?")},
        {"cut short inside a bank", [&] { writeFile(file, programsFile(2).left(kBank + 300)); },
         QStringLiteral("The bank collection file is cut short: the one whole bank before the cut can be loaded, but "
                        "the bank the cut runs through, any after it and the bank names are lost.\n\nLoad this bank in "
                        "place of the collection?")},
        // Other files of 32 KB or more are no collection, cut short or not.
        {"text", [&] { writeFile(file, QByteArray(50000, 'z')); }, notCollection},
        {"zeros", [&] { writeFile(file, QByteArray(3 * kBank, '\0')); }, notCollection},
        {"a .syx bank", [&] { writeFile(file, dumps(bank(1), 0, ModuleNew::MODEL_DESKTOP)); }, notCollection},
        {"two .syx banks", [&] { writeFile(file, dumps(bank(1), 0, ModuleNew::MODEL_DESKTOP) + dumps(bank(2), 1, ModuleNew::MODEL_DESKTOP)); },
         notCollection},
        {"another program's XML file", [&] { writeFile(file, xmlFile(3 * kBank)); }, notCollection},
        {"XML on one line", [&] { writeFile(file, xmlFile(3 * kBank).replace('\n', ' ').replace('\t', ' ')); }, notCollection},
        {"XML with CRLF line ends", [&] { writeFile(file, xmlFile(3 * kBank).replace("\n", "\r\n")); }, notCollection},
        {"a library file", [&] { writeFile(file, library); }, notCollection},
        {"a library file damaged at its start", [&] { writeFile(file, libraryDamagedAtItsStart); }, notCollection},
        {"a snapshot file", [&] { writeFile(file, snapshots); }, notCollection},
        {"the bank data file", [&] { writeFile(file, bankData); }, notCollection},
        {"an all-banks file", [&] { writeFile(file, allBanks); }, notCollection},
        {"a bank file", [&] { writeFile(file, bankFile); }, notCollection},
        {"a single program file", [&] { writeFile(file, build::editDump(bank(1).left(256))); }, notCollection},
        {"random bytes",
         [&] {
             QByteArray noise(3 * kBank + 77, '\0');
             // The fixed seed gives the same bytes on each run. The 77 extra bytes keep the length
             // off a bank boundary.
             QRandomGenerator random(38);
             for (char& byte : noise)
                 byte = char(random.bounded(256));
             writeFile(file, noise);
         },
         notCollection},
        {"empty", [&] { writeFile(file, QByteArray()); }, notCollection},
        {"oversized", [&] { sparseFile(file, PhantomClass::MAX_COLLECTION_FILE + 1); },
         QStringLiteral("The file is too large to be a bank collection file: nothing was loaded.")},
    };
    // No answer is queued, so the two cut-short cases end as not Yes. Whatever the message, the
    // collection has to stay as it was.
    for (const auto& c : cases) {
        c.make();
        TestEnvironment::dialogs().clear();
        TestEnvironment::dialogs().choosePath(file);
        phantom.menu_FileLoadBankCollectionFile();
        EXPECT_EQ(messages(), QStringList{c.message}) << c.what;
        EXPECT_EQ(phantom.DATA, data) << c.what;
        EXPECT_EQ(phantom.BANK_NAME, names) << c.what;
        EXPECT_EQ(phantom.uCount, 1) << c.what;
    }

    // The counterpart to the refusals: these banks are filled with the bytes 0 and 1, yet with the
    // marker in place they load without a question.
    writeFile(file, collectionFile(2, "A\r\nB\r\n"));
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().choosePath(file);
    phantom.menu_FileLoadBankCollectionFile();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(phantom.BANK_NAME, (QStringList{"A", "B"}));
    const auto& asked = TestEnvironment::dialogs().asked();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].text, QStringLiteral("Load Program Banks Collection"));
    EXPECT_TRUE(asked[0].filter.contains(QStringLiteral("*.zuvov_banks")));

    // With ACTIVE false load and save do nothing, not even open a dialog.
    phantom.ACTIVE = false; // factory banks shown
    TestEnvironment::dialogs().clear();
    phantom.menu_FileLoadBankCollectionFile();
    phantom.menu_FileSaveBankCollectionFile();
    EXPECT_TRUE(TestEnvironment::dialogs().asked().isEmpty());
}

TEST_F(Phantom, LoadCollectionTakesTheWholeBanksOfTheKeptCopyOfAFileCutShortOnYes)
{
    // A phantom bank file cut short at start-up is kept beside itself at quit.
    const QByteArray cut = programsFile(3, "A\r\nB\r\nC\r\n").left(2 * kBank + 100);
    ASSERT_TRUE(QDir().mkpath(NewRejModule::PREFER_FOLDER()));
    writeFile(phantom.Path_PhantomData(), cut);
    {
        PhantomClass started;
        // PreSave_PHANTOM sets the cut file aside before it writes the new one; overwriting it
        // would lose the only copy of what followed the second bank.
        started.PreSave_PHANTOM(started.Path_PhantomData());
    }
    const QString kept = phantom.Path_PhantomData() + QStringLiteral(".unreadable");
    ASSERT_EQ(readFile(kept), cut);

    phantom.add_Bank(bank(1), QStringLiteral("Mine"));
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().choosePath(kept);
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    phantom.menu_FileLoadBankCollectionFile();
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("The bank collection file is cut short: the 2 whole banks before the cut can be "
                                         "loaded, but the bank the cut runs through, any after it and the bank names are "
                                         "lost.\n\nLoad these banks in place of the collection?")});
    // Only the low four bits of style are compared, as they hold the set of buttons.
    EXPECT_EQ(TestEnvironment::dialogs().asked().last().style & 0x0F, Dialogs::YesNo);
    // The two whole banks replace the collection, Mine included, and the 100 bytes of the third
    // are dropped. The names stood after the cut, so BANK 1 and BANK 2 take their place.
    EXPECT_EQ(phantom.DATA, (QList<QByteArray>{bank(0), bank(1)}));
    EXPECT_EQ(phantom.BANK_NAME, (QStringList{"BANK 1", "BANK 2"}));
    EXPECT_EQ(phantom.uCount, 1);
}

TEST_F(Phantom, AFileThisProgramWroteIsOfferedAsCutShortWhateverBytesTheNamesOfItsFirstBankHold)
{
    // Programs received from the instrument can carry any bytes in their
    // names; the collection holding them is written as it is.
    const auto named = [](const std::function<QByteArray(int program)>& name) {
        QByteArray out;
        // Only the names differ from recognisable programs, so a refusal could come from nothing
        // else.
        for (int p = 0; p < 128; ++p)
            out += build::Block::recognisable(0, p).name(name(p)).bytes();
        return out;
    };
    // In the first case \x1F and 5 are separate literals because a hex escape takes in the hex
    // digits that follow: \x1F5 would be one character out of range.
    const struct {
        const char* what;
        QByteArray first;
    } cases[] = {
        {"one name holding a byte below 32",
         named([](int p) { return p == 5 ? QByteArray("Pad\x1F" "5") : QByteArray("Pad ") + QByteArray::number(p); })},
        {"every name ended by zero bytes",
         named([](int p) { return (QByteArray("Bass ") + QByteArray::number(p)).leftJustified(16, '\0'); })},
        {"line ends and tabs in the names",
         named([](int p) { return QByteArray("Lead\r\n\t") + QByteArray::number(p); })},
        {"names of control bytes and Latin-1 letters",
         named([](int p) { return QByteArray("\x01\x02\x03\xC9t\xE9 ") + QByteArray::number(p); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PhantomClass written;
        written.ACTIVE = true;
        // Emptied first, so that the bank under test is bank 0 and not the initial programs the
        // constructor puts there.
        written.DATA.clear();
        written.BANK_NAME.clear();
        written.uCount = -1;
        ASSERT_TRUE(written.add_Bank(c.first, QStringLiteral("Received")));
        ASSERT_TRUE(written.add_Bank(bank(2), QStringLiteral("Mine")));
        const QString file = path(QStringLiteral("cut.zuvov_banks"));
        // The cut keeps the first bank whole plus 1000 bytes of the second and loses the marker
        // and names, so the file is judged by its programs alone.
        writeFile(file, written.Collection_Bytes().left(kBank + 1000));

        phantom.DATA = {bank(1)};
        phantom.BANK_NAME = {QStringLiteral("Kept")};
        phantom.uCount = 0;
        TestEnvironment::dialogs().clear();
        TestEnvironment::dialogs().choosePath(file);
        TestEnvironment::dialogs().answer(Dialogs::Yes);
        phantom.menu_FileLoadBankCollectionFile();
        EXPECT_EQ(messages(),
                  QStringList{QStringLiteral("The bank collection file is cut short: the one whole bank before the cut can "
                                             "be loaded, but the bank the cut runs through, any after it and the bank "
                                             "names are lost.\n\nLoad this bank in place of the collection?")});
        EXPECT_EQ(phantom.DATA, QList<QByteArray>{c.first});
        EXPECT_EQ(phantom.BANK_NAME, QStringList{QStringLiteral("BANK 1")});

        // The phantom bank file cut short so is read at start-up alike.
        ASSERT_TRUE(QDir().mkpath(NewRejModule::PREFER_FOLDER()));
        // At start-up the whole bank is loaded with one message and no answer queued, where the
        // menu command asks first.
        writeFile(phantom.Path_PhantomData(), readFile(file));
        TestEnvironment::dialogs().clear();
        PhantomClass started;
        EXPECT_EQ(started.DATA, QList<QByteArray>{c.first});
        EXPECT_EQ(messages().size(), 1);
        // The next case constructs PhantomClass objects, which would read this file if it stayed.
        QFile::remove(phantom.Path_PhantomData());
    }
}

TEST_F(Phantom, SaveCollectionUnderANameWithoutItsExtensionWritesACollectionFileItsLoadLists)
{
    phantom.add_Bank(bank(1), QStringLiteral("Mine"));
    const QByteArray bytes = phantom.Collection_Bytes();
    // The extension is compared without regard to case, so Set.ZUVOV_BANKS stays. .m_b is not the
    // collection's extension, so set.m_b gets the right one added after it.
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"mine", "mine.zuvov_banks"}, {"Set.ZUVOV_BANKS", "Set.ZUVOV_BANKS"}, {"set.m_b", "set.m_b.zuvov_banks"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TestEnvironment::dialogs().clear();
        TestEnvironment::dialogs().choosePath(path(QLatin1String(c.typed)));
        phantom.menu_FileSaveBankCollectionFile();
        EXPECT_EQ(readFile(path(QLatin1String(c.written))), bytes);
        EXPECT_TRUE(MH_FileTypes::BankCollection().offers(QLatin1String(c.written))) << "the Load command lists it";
        EXPECT_TRUE(messages().isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("mine"))));

    // The dialog asked about the name typed, not the one written: a file of
    // that name is replaced only on Yes.
    writeFile(path(QStringLiteral("mine.zuvov_banks")), "older");
    // No comes first, while the older file is still there to be kept; Yes then replaces it.
    // File_Save_Set returns whether the collection was written.
    for (const int answer : {Dialogs::No, Dialogs::Yes}) {
        SCOPED_TRACE(answer);
        TestEnvironment::dialogs().clear();
        TestEnvironment::dialogs().choosePath(path(QStringLiteral("mine")));
        TestEnvironment::dialogs().answer(answer);
        EXPECT_EQ(phantom.File_Save_Set(), answer == Dialogs::Yes);
        EXPECT_EQ(messages(), QStringList{QStringLiteral("\"mine.zuvov_banks\" already exists. Do you want to replace it?")});
        EXPECT_EQ(readFile(path(QStringLiteral("mine.zuvov_banks"))), answer == Dialogs::Yes ? bytes : QByteArray("older"));
    }

    // What was saved loads back through the Load command.
    PhantomClass again;
    // The load command does nothing while ACTIVE is false.
    again.ACTIVE = true;
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().choosePath(path(QStringLiteral("mine.zuvov_banks")));
    again.menu_FileLoadBankCollectionFile();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(again.DATA, phantom.DATA);
    EXPECT_EQ(again.BANK_NAME, phantom.BANK_NAME);
}

TEST_F(Phantom, SaveCollectionWritesAFileThatLoadsBackAndSaysWhenThereIsNothingToSave)
{
    phantom.add_Bank(bank(1), QStringLiteral("Mine"));
    const QString file = path(QStringLiteral("out.zuvov_banks"));
    TestEnvironment::dialogs().choosePath(file);
    phantom.menu_FileSaveBankCollectionFile();
    PhantomClass again;
    // PreLoad_PHANTOM takes the path itself, so this load needs no dialog.
    ASSERT_TRUE(again.PreLoad_PHANTOM(file));
    EXPECT_EQ(again.DATA, phantom.DATA);
    EXPECT_EQ(again.BANK_NAME, phantom.BANK_NAME);

    phantom.uCount = -1;
    TestEnvironment::dialogs().clear();
    phantom.menu_FileSaveBankCollectionFile();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The collection holds no bank: there is nothing to save.")});
    // The one entry is the message itself.
    EXPECT_EQ(TestEnvironment::dialogs().asked().size(), 1) << "no save dialog";
}

TEST_F(Phantom, NewCollectionReplacesTheCollectionOnlyWhenNothingIsLost)
{
    phantom.add_Bank(bank(1), QStringLiteral("Mine"));
    const QStringList names = phantom.BANK_NAME;
    const QString file = path(QStringLiteral("new.zuvov_banks"));
    // The old collection goes only on No or after a completed save. Cancelling the save dialog
    // counts as Cancel, or the banks would be lost although the user asked to keep them.
    const struct {
        const char* what;
        int answer;
        QString chosen; // the save dialog's path; empty = cancelled
        bool replaced;
    } cases[] = {
        {"Cancel", Dialogs::Cancel, {}, false},
        {"Yes, save dialog cancelled", Dialogs::Yes, {}, false},
        {"Yes, saved", Dialogs::Yes, file, true},
        {"No", Dialogs::No, {}, true},
    };
    for (const auto& c : cases) {
        // A new object for each case, as two of the four replace its collection.
        PhantomClass fresh;
        fresh.ACTIVE = true;
        fresh.add_Bank(bank(1), QStringLiteral("Mine"));
        // A file left by an earlier case would upset the exists() check below and bring up the
        // question about replacing it.
        QFile::remove(file);
        TestEnvironment::dialogs().clear();
        TestEnvironment::dialogs().answer(c.answer);
        // Only Yes leads to the save dialog, so only then is a path queued.
        if (c.answer == Dialogs::Yes)
            TestEnvironment::dialogs().choosePath(c.chosen);
        fresh.menu_EditNewCollection();
        EXPECT_EQ(messages().value(0), QStringLiteral("Save Current Collection?")) << c.what;
        EXPECT_EQ(fresh.BANK_NAME, c.replaced ? QStringList{QStringLiteral("INITIAL PROGRAMS")} : names) << c.what;
        EXPECT_EQ(QFileInfo::exists(file), !c.chosen.isEmpty()) << c.what;
    }

    phantom.ACTIVE = false;
    TestEnvironment::dialogs().clear();
    phantom.menu_EditNewCollection();
    EXPECT_TRUE(messages().isEmpty()) << "nothing while factory banks show";
    EXPECT_EQ(phantom.BANK_NAME, names);
}
