/*
 * Checks the ways a bank of 128 programs enters the phantom collection and leaves it: from a file,
 * from bank memory or from the top offspring, and out again as a file of dumps; factory banks are
 * only shown. DATA and BANK_NAME run in parallel, with uCount as their last index, so a bank added
 * to a fresh collection lands at 1. PHAN_P holds the programs shown, which export and dump work
 * on. Paths for the scripted dialogs are queued before a command runs, and what was asked is read
 * afterwards.
 */
#include "PhantomFixture.h"

#include "core/app/ZOR_FileL_Module.h"
#include "core/base/Programs.h"
#include "core/midi/ZOR_Zip.h"

#include <QDir>
#include <QFileInfo>

using namespace PhantomTests;

using build::editDump;

TEST_F(Phantom, ABankFileIsReadByItsKindAndWhatIsNotABankIsReported)
{
    // 128 dumps of 300 bytes make 38400 in both models, so size alone cannot tell them apart.
    const QByteArray ours = dumps(bank(3), 2, ModuleNew::MODEL_DESKTOP);
    const QByteArray theirs = dumps(bank(3), 2, ModuleNew::MODEL_KEYBOARD);
    QByteArray mixed = dumps(bank(3), 0, ModuleNew::MODEL_DESKTOP, 127) + editDump(bank(3).mid(127 * 256, 256));
    const QString skippedOne = QStringLiteral("1 message of the file was skipped: not a whole program dump of the selected model.");
    // What counts is the number of whole dumps of the selected model, which has to be exactly 128:
    // other messages are skipped and reported without spoiling the bank, while 127 or 129 dumps
    // add none. A stray byte outside a message, as in ours + 'x', is not reported.
    const struct {
        const char* what;
        QByteArray content;
        bool added;
        QStringList messages;
    } cases[] = {
        {"raw bank", bank(3), true, {}},
        {"bank of program dumps", ours, true, {}},
        {"program and edit-buffer dumps", mixed, true, {}},
        {"128 dumps and one of the other model", ours + dumps(bank(4), 0, ModuleNew::MODEL_KEYBOARD, 1), true, {skippedOne}},
        {"38400 bytes of the other model", theirs, false,
         {QStringLiteral("The file holds no program of the selected model: no bank was added.\n\n128 messages of the "
                         "file were skipped: not a whole program dump of the selected model.")}},
        {"38400 bytes of garbage", QByteArray(38400, 'x'), false, {QStringLiteral("The file holds no program dumps: no bank was added.")}},
        {"127 dumps", dumps(bank(3), 0, ModuleNew::MODEL_DESKTOP, 127), false,
         {QStringLiteral("The file holds 127 programs of the selected model, where a bank holds 128: no bank was added.")}},
        {"129 dumps and one of the other model", ours + dumps(bank(4), 0, ModuleNew::MODEL_DESKTOP, 1) + dumps(bank(4), 0, ModuleNew::MODEL_KEYBOARD, 1), false,
         {QStringLiteral("The file holds 129 programs of the selected model, where a bank holds 128: no bank was added.\n\n")
          + skippedOne}},
        {"one dump", dumps(bank(3), 0, ModuleNew::MODEL_DESKTOP, 1), false,
         {QStringLiteral("The file holds 1 program of the selected model, where a bank holds 128: no bank was added.")}},
        {"a short message among 128 dumps", ours.left(300) + QByteArray("\xF0\x01\x25\x02\x00\xF7", 6) + ours.mid(300), true, {skippedOne}},
        {"one byte more than a bank dump", ours + 'x', true, {}},
        {"empty", QByteArray(), false, {QStringLiteral("The file holds no program dumps: no bank was added.")}},
    };
    for (const auto& c : cases) {
        PhantomClass fresh;
        TestEnvironment::dialogs().clear();
        EXPECT_EQ(fresh.Load_BankFile(c.content, QStringLiteral("file.syx")), c.added) << c.what;
        EXPECT_EQ(messages(), c.messages) << c.what;
        // ASSERT, because DATA[1] and BANK_NAME[1] are read next and exist only with a second
        // bank.
        ASSERT_EQ(fresh.uCount, c.added ? 1 : 0) << c.what;
        if (c.added) {
            EXPECT_TRUE(fresh.DATA[1] == bank(3)) << c.what;
            EXPECT_EQ(fresh.BANK_NAME[1], QStringLiteral("file.syx")) << c.what;
        }
    }
}

TEST_F(Phantom, LoadingFromAFileAsksForOneAndRefusesOneTooLargeUnread)
{
    const QString file = path(QStringLiteral("ab"));
    writeFile(file, bank(2));
    TestEnvironment::dialogs().choosePath(file);
    phantom.menu_LoadBankFromFromFile();
    ASSERT_EQ(phantom.uCount, 1);
    // The number counts from 1, so the bank at index 1 is named 2.
    EXPECT_EQ(phantom.BANK_NAME[1], QStringLiteral("2")) << "a name under 3 bytes becomes the number";
    const auto asked = TestEnvironment::dialogs().asked();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].text, QStringLiteral("Load Zuvov Program Banks"));

    QFile big(path(QStringLiteral("big.syx")));
    // resize sets the length without writing content; one byte over the limit is the smallest file
    // refused.
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(PhantomClass::MAX_BANK_FILE + 1));
    big.close();
    TestEnvironment::dialogs().clear();
    TestEnvironment::dialogs().choosePath(big.fileName());
    phantom.menu_LoadBankFromFromFile();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The file is too large to hold a bank: nothing was loaded.")});
    EXPECT_EQ(phantom.uCount, 1);

    // With ACTIVE false the factory banks are shown, and the load commands return before any
    // dialog opens.
    phantom.ACTIVE = false;
    TestEnvironment::dialogs().clear();
    phantom.menu_LoadBankFromFromFile();
    phantom.menu_LoadFromProgramBank(0);
    phantom.menu_LoadFromGeneticsTopOffSpring();
    EXPECT_TRUE(TestEnvironment::dialogs().asked().isEmpty());
    EXPECT_EQ(phantom.uCount, 1);
}

TEST_F(Phantom, ABankOfBankMemoryComesInAsACopy)
{
    for (int p = 0; p < 128; ++p) {
        Declaration_Module::ZUV_PROG[1][p] = std::make_shared<MH_Program>();
        Declaration_Module::ZUV_PROG[1][p]->SetData(SimulatedInstrument::makeBlock(5, p));
    }
    phantom.menu_LoadFromProgramBank(1);
    ASSERT_EQ(phantom.uCount, 1);
    EXPECT_EQ(phantom.BANK_NAME[1], QStringLiteral("Zuvov Bank B"));
    // Changed after the import: the collection has to hold bytes of its own, not the shared
    // program objects.
    Declaration_Module::ZUV_PROG[1][7]->SetName("Changed");
    EXPECT_TRUE(phantom.DATA[1] == bank(5));
}

TEST_F(Phantom, TopOffspringComesInAsBanksOfSixteenFilledWithTheInitialProgram)
{
    const QByteArray initial = MH_Program::InitialProgram(ModuleNew::MODEL_DESKTOP);
    QList<QByteArray> kids;
    // The hook captures kids by reference, so the 20 programs appended below reach the second
    // call.
    PhantomClass::Hooks().TopOffspring = [&] { return kids; };
    phantom.menu_LoadFromGeneticsTopOffSpring();
    ASSERT_EQ(phantom.uCount, 1);
    EXPECT_EQ(phantom.BANK_NAME[1], QStringLiteral("Top Offspring 1"));
    EXPECT_TRUE(phantom.DATA[1] == initial.repeated(128));

    for (int k = 0; k < 20; ++k)
        kids.append(SimulatedInstrument::makeBlock(9, k));
    // 20 programs make two banks: 16 plus 112 initial programs, then 4 plus 124. The numbers in
    // the names start again at 1 for each command.
    phantom.menu_LoadFromGeneticsTopOffSpring();
    ASSERT_EQ(phantom.uCount, 3);
    EXPECT_EQ(phantom.BANK_NAME.mid(2), (QStringList{"Top Offspring 1", "Top Offspring 2"}));
    EXPECT_TRUE(phantom.DATA[2] == bank(9).left(16 * 256) + initial.repeated(112));
    EXPECT_TRUE(phantom.DATA[3] == bank(9).mid(16 * 256, 4 * 256) + initial.repeated(124));
    // Hooks() outlives the test and the lambda refers to a local, so it has to be cleared here.
    PhantomClass::Hooks().TopOffspring = {};
}

TEST_F(Phantom, AnExportedBankImportsBackEqualAndAddsTheExtension)
{
    phantom.add_Bank(bank(6), QStringLiteral("Pads.syx"));
    phantom.phan_BANK = 1;
    // Export works on the shown programs, so PHAN_P is filled by hand to match bank 1.
    for (int p = 0; p < 128; ++p)
        phantom.PHAN_P[p]->SetData(SimulatedInstrument::makeBlock(6, p));
    const QString chosen = path(QStringLiteral("exported"));
    TestEnvironment::dialogs().choosePath(chosen);
    phantom.menu_ExportBank(1);
    const auto asked = TestEnvironment::dialogs().asked();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].text, QStringLiteral("Save Zuvov Program Bank"));
    // The dot of Pads.syx becomes a blank, and (B) stands for bank 1, the argument of the command.
    EXPECT_TRUE(asked[0].path.endsWith(QStringLiteral("Pads syx (B)"))) << asked[0].path.toStdString();

    const QByteArray file = readFile(chosen + QStringLiteral(".syx"));
    ASSERT_EQ(file.size(), 38400);
    for (int i = 0; i < 128; ++i) {
        const QByteArray m = file.mid(i * 300, 300);
        // Byte 4 is the bank and byte 5 the program, so the order of the dumps is checked too.
        ASSERT_EQ(m.left(6), QByteArray("\xF0\x01\x25\x02\x01", 5) + char(i)) << i;
        ASSERT_EQ(quint8(m.back()), 0xF7);
    }
    PhantomClass again;
    ASSERT_TRUE(again.Load_BankFile(file, QStringLiteral("back")));
    EXPECT_TRUE(again.DATA[1] == bank(6));

    // A typed extension is kept.
    TestEnvironment::dialogs().choosePath(path(QStringLiteral("named.m_b")));
    phantom.menu_ExportBank(0);
    EXPECT_EQ(readFile(path(QStringLiteral("named.m_b"))).mid(4, 1), QByteArray(1, '\0'));
}

TEST_F(Phantom, ExportSuggestsANameByWhatIsShown)
{
    phantom.add_Bank(bank(6), QStringLiteral("Pads"));
    // The bank's own name is used only when ACTIVE is true, uCount is not -1 and a bank is
    // selected; otherwise the suggestion falls back to the letter for index 2, C.
    const struct {
        const char* what;
        bool active;
        long long uCount;
        long long bank;
        QString name;
    } cases[] = {
        {"a bank selected", true, 1, 1, "Pads (C)"},
        {"no bank selected", true, 1, -1, "Zuvov Bank C"},
        {"no bank", true, -1, 0, "Zuvov Bank C"},
        {"factory bank, no factory row", false, 1, 1, "Zuvov Bank C"},
    };
    for (const auto& c : cases) {
        phantom.ACTIVE = c.active;
        phantom.uCount = c.uCount;
        phantom.phan_BANK = c.bank;
        EXPECT_EQ(phantom.ExportName(2), c.name) << c.what;
    }
}

TEST_F(Phantom, ABankThatDidNotComeWholeIsNeverExportedOrSent)
{
    // One program without data among the 128 is enough to make the bank incomplete.
    phantom.PHAN_P[40] = std::make_shared<MH_Program>(); // given nothing
    phantom.menu_ExportBank(0);
    phantom.menu_MIDIDumpBanktoBank(0);
    EXPECT_EQ(messages(), QStringList(2, QStringLiteral("Program Bank not complete!")));
    // asked() counts message boxes too, so 2 is just the two refusals.
    EXPECT_EQ(TestEnvironment::dialogs().asked().size(), 2) << "no save dialog, no question";
}

TEST_F(Phantom, FactoryBanksShowReadOnlyAndAShortOneShowsNothing)
{
    const QString folder = TestEnvironment::dataFolder() + QStringLiteral("/Resources");
    QDir().mkpath(folder);
    // Three banks, the last one cut short.
    writeFile(folder + QStringLiteral("/zuvovbanksDK.dat"), QByteArray(20, 'h') + ZOR_FileL_Module::DATA_START + bank(1)
                                                                 + bank(2) + bank(3).left(kBank - 1)
                                                                 + ZOR_FileL_Module::DATA_END);
    // Has to be set before the first Change_FactoryList, so that the file written above is the one
    // read.
    qputenv("ZUVOV_VARNEL_RESOURCES", folder.toUtf8());
    const QList<QByteArray> data = phantom.DATA;

    phantom.ACTIVE = false;
    phantom.Change_FactoryList(1);
    EXPECT_TRUE(phantom.collectPhantomBank() == bank(2));
    EXPECT_TRUE(phantom.BankComplete());
    EXPECT_EQ(phantom.FactoryBank(), 1);
    phantom.Change_FactoryList(-1);
    EXPECT_TRUE(phantom.collectPhantomBank() == bank(2)) << "no row selected changes nothing";
    EXPECT_TRUE(messages().isEmpty());

    // Row 2 is the bank one byte short: it is not shown in part, so BankComplete turns false and
    // the MIDI dump is refused.
    phantom.Change_FactoryList(2);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Factory Bank C is not complete in the program's resources, so it shows no programs.")});
    EXPECT_FALSE(phantom.BankComplete());
    phantom.menu_MIDIDumpBanktoBank(0);
    EXPECT_EQ(messages().last(), QStringLiteral("Program Bank not complete!"));
    EXPECT_EQ(phantom.DATA, data) << "factory banks never reach the collection";
    EXPECT_EQ(PhantomClass::FormatPhan(0), QStringLiteral("1"));
}
