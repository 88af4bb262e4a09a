// The program write queue and its window: what OK, Cancel, More and DONE do,
// the pace of the dumps, and where the written programs are stored.

#include "support/LibrarianFixture.h"

#include "banks/WinPrgSend.h"
#include "controls/ListBox.h"
#include "core/banks/NewLibrary_Module1.h"
#include "core/banks/ProgramWriteQueue.h"
#include "core/base/CurrentProgram.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "support/gui/WhileModal.h"
#include "support/gui/WriteQueueAnswer.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Programs are queued from the first slots of bank 2 into another bank, and each slot starts out
// holding makeBlock(bank, slot). A written slot can thus be told from an untouched one by
// comparing it with source(k) or with its own block. The helpers are static, so script steps can
// call them without capturing the fixture.
class WriteQueue : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        selectProgram(0, 0);
    }

    static ProgramWriteQueue& queue() { return ProgramWriteQueue::instance(); }

    // Queues the programs of bank 2, slots from..from+count-1, for (bank, slot...).
    static void fill(long long bank, long long slot, int count)
    {
        // The two texts come back in Label_A and Label_B of the window, which the Cancel test
        // checks.
        queue().Begin(QStringLiteral("Write/Replace Programs: "), QStringLiteral("detail in the Bank?"));
        // Source slots count from 0 whatever the target: fill(1, 10, 3) sends 2/0, 2/1 and 2/2 to
        // slots 10, 11 and 12 of bank 1.
        for (int k = 0; k < count; ++k)
            queue().Queue(*Declaration_Module::ZUV_PROG[2][k], bank, slot + k);
    }

    // The program dumps sent so far (opcode 02), by their bank and slot bytes.
    static QList<QPair<int, int>> dumps()
    {
        QList<QPair<int, int>> out;
        const QByteArray bytes = sentBytes();
        // F0 starts a MIDI system exclusive message and cannot occur among its data bytes, so each
        // match is the start of a dump. F0 01 25 02 01 0A yields the pair (1, 10).
        for (qsizetype at = bytes.indexOf(hex("F0 01 25 02")); at >= 0; at = bytes.indexOf(hex("F0 01 25 02"), at + 1))
            out << qMakePair(int(bytes[at + 4]), int(bytes[at + 5]));
        return out;
    }

    static QByteArray stored(long long bank, long long slot) { return Declaration_Module::ZUV_PROG[bank][slot]->GetData(); }
    static QByteArray source(int k) { return SimulatedInstrument::makeBlock(2, k); }

    static WinPrgSend* window() { return WinPrgSend::current(); }
    // The window does not exist before Run() opens it nor after it has closed, so the pointer is
    // tested first.
    static bool open() { return window() && window()->isVisible(); }
};

} // namespace

TEST_F(WriteQueue, TheDumpAddressesItsSlotAndOnlyDumpableSlotsAreQueued)
{
    const std::optional<QByteArray> dump = ProgramWriteQueue::Make_Write_Program(*Declaration_Module::ZUV_PROG[0][0], 1, 5);
    ASSERT_TRUE(dump);
    EXPECT_EQ(dump->size(), 300);
    EXPECT_TRUE(dump->startsWith(hex("F0 01 25 02 01 05")));
    EXPECT_EQ(uchar(dump->back()), 0xF7);
    EXPECT_EQ(*dump, ZZZZZ::Format_MH_Program(*Declaration_Module::ZUV_PROG[0][0], 1, 5));
    // Bank 6 and slot 127 are the highest accepted; one step past either, as in the next two
    // lines, gives an empty optional.
    EXPECT_TRUE(ProgramWriteQueue::Make_Write_Program(MH_Program(), 6, 127));
    EXPECT_FALSE(ProgramWriteQueue::Make_Write_Program(MH_Program(), 7, 0));
    EXPECT_FALSE(ProgramWriteQueue::Make_Write_Program(MH_Program(), 0, 128));

    Declaration_Module::ZUV_PROG[2][0]->SetName("  Pad  ");
    fill(1, 4, 1);
    // A refused program returns false and leaves no message behind, so the list still has only the
    // one from fill().
    EXPECT_FALSE(queue().Queue(MH_Program(), 0, 128));
    ASSERT_EQ(queue().Messages().size(), 1u);
    // Slot 4 of bank 1 reads B: 005 because slots are shown counting from 1, and the name loses
    // the blanks around it.
    EXPECT_EQ(queue().Messages()[0].line, QStringLiteral("Transmitting... B: 005  Pad"));
}

TEST_F(WriteQueue, EachDumpWaitsForTheOneBeforeItsGapAndThePauseAndTheRunStoresThemAtTheirSlots)
{
    // With time held, the waits between dumps run out only through advance(), so the exact
    // millisecond of each dump can be checked.
    TestEnvironment::holdTime(true);
    fill(1, 10, 3);
    QList<QPair<int, int>> atOK;
    WhileModal script;
    script.then("the window", [] { return open(); }, [&] {
        EXPECT_FALSE(window()->ButDone->isVisible());
        window()->PushOK->click();
        // Taken before any time passes: the first dump leaves within the click on OK.
        atOK = dumps();
        // A run under way is not cancelled.
        window()->PushCAN->click();
        EXPECT_TRUE(open());
        // The second dump is due after a gap of 50 ms and a pause of 10 ms. At 49 ms the gap still
        // runs, at 59 ms the pause does, and at 60 ms the dump goes out.
        TestEnvironment::advance(49);
        EXPECT_EQ(dumps().size(), 1) << "the gap after the first dump";
        TestEnvironment::advance(1 + 9);
        EXPECT_EQ(dumps().size(), 1) << "then the pause";
        TestEnvironment::advance(1);
        EXPECT_EQ(dumps().size(), 2);
        // The store follows the messages, not the bank made current meanwhile.
        Program_Module::Cur_SBn = 2;
        TestEnvironment::advance(60);
        EXPECT_EQ(dumps().size(), 3);
        // All three dumps are out here, yet slot 10 still holds its own block, because storing
        // waits for the end of the run.
        EXPECT_EQ(stored(1, 10), SimulatedInstrument::makeBlock(1, 10)) << "nothing stored before the end";
        // The last dump has its gap and pause too; only after them does the run end and the window
        // close.
        TestEnvironment::advance(60);
    });
    // Run() returns only when the window has closed, so the script must be started first and does
    // its work while Run() waits.
    script.start();
    queue().Run();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(atOK, (QList<QPair<int, int>>{{1, 10}}));
    EXPECT_EQ(dumps(), (QList<QPair<int, int>>{{1, 10}, {1, 11}, {1, 12}}));
    EXPECT_EQ(window(), nullptr);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(stored(1, 10 + k), source(k)) << k;
        // Bank 2 was made current in mid-run, so these slots would have changed if the store had
        // followed the current bank.
        EXPECT_EQ(stored(2, 10 + k), SimulatedInstrument::makeBlock(2, 10 + k)) << k;
    }
}

TEST_F(WriteQueue, TheListViewShowsEachDumpAndDoneStoresOnlyAfterTheRun)
{
    struct Case {
        const char* what;
        bool done; // DONE after the run, else Cancel
    };
    for (const Case c : {Case{"DONE", true}, Case{"Cancel", false}}) {
        SCOPED_TRACE(c.what);
        // Both cases use the same slots and count the same pauses, so the second must not see what
        // the DONE case stored and logged.
        MidiFixture::SetUp();
        fill(0, 3, 3);
        QStringList rows;
        // Starts as true so that the check below fails if the script never reaches the step that
        // sets it.
        bool doneBeforeRun = true;
        WhileModal script;
        script.then("the window", [] { return open(); }, [&] {
            window()->PushMORE->click();
            EXPECT_EQ(window()->height(), 400);
            doneBeforeRun = window()->ButDone->isVisible();
            // The pause is set before OK so that it holds from the first dump on.
            window()->TM->setValue(500);
            EXPECT_EQ(window()->ButTM->text(), QStringLiteral("500 mS"));
            window()->PushOK->click();
        });
        // In the list view the window stays open when the run is over, and DONE appearing is the
        // sign of it. The compact window closes by itself.
        script.then("DONE", [] { return window()->ButDone->isVisible(); }, [&] {
            // The rows are read before the click, since the list goes away with the window.
            for (long long r = 0; r < window()->LB->RowCount(); ++r)
                rows << window()->LB->CellText(r, 0);
            (c.done ? window()->ButDone : window()->PushCAN)->click();
        });
        script.start();
        queue().Run();
        EXPECT_TRUE(script.done());
        EXPECT_FALSE(doneBeforeRun);
        EXPECT_EQ(pauses().count(500), 3) << "the pause after each of the three dumps";
        ASSERT_EQ(rows.size(), 3);
        // Row 1 is the second program: slot 3 + 1 = 4 of bank 0, shown as A: 005, with the name of
        // its source, slot 1 of bank 2.
        EXPECT_EQ(rows[1], QStringLiteral("To:  A: 005  Transmitting... A: 005  ")
                               + QString::fromLatin1(Declaration_Module::ZUV_PROG[2][1]->trimName()));
        // Cancel after the run comes too late to hold back the dumps, but bank memory keeps its
        // own blocks.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(stored(0, 3 + k), c.done ? source(k) : SimulatedInstrument::makeBlock(0, 3 + k)) << k;
    }
}

TEST_F(WriteQueue, CancelBeforeOKSendsAndStoresNothing)
{
    fill(0, 0, 2);
    WhileModal script;
    script.then("the window", [] { return open(); }, [] {
        EXPECT_EQ(window()->Label_A->text(), QStringLiteral("Write/Replace Programs: "));
        EXPECT_EQ(window()->Label_B->text(), QStringLiteral("detail in the Bank?"));
        window()->PushCAN->click();
    });
    script.start();
    queue().Run();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(dumps().isEmpty());
    EXPECT_EQ(stored(0, 0), SimulatedInstrument::makeBlock(0, 0));
}

TEST_F(WriteQueue, APasteWritesTheRightClickedBankWhateverBankIsCurrent)
{
    librarian::newLibrary();
    // The two copies are pasted in the order they were added, the first to slot 7 and the second
    // to slot 8.
    new_sup_module::PLIB->copy_Add_OneProgram(*Declaration_Module::ZUV_PROG[2][0], true);
    new_sup_module::PLIB->copy_Add_OneProgram(*Declaration_Module::ZUV_PROG[2][1], false);
    // The current bank differs from the target, bank 1, so a paste that followed it would show up
    // in slot 7 of bank 0.
    Program_Module::Cur_SBn = 0;
    QStringList asked;
    WhileModal script;
    // This adds the answering steps to the script, so it comes before start(); the question shown
    // is collected in asked.
    answerWriteQueue(script, true, asked);
    script.start();
    new_sup_module::PLIB->copy_PasteToBank(1, 7);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(asked, QStringList{"Write/Replace Programs: \nB: 008  . . . B: 009 in the Bank?"});
    EXPECT_EQ(dumps(), (QList<QPair<int, int>>{{1, 7}, {1, 8}}));
    EXPECT_EQ(stored(1, 7), source(0));
    EXPECT_EQ(stored(1, 8), source(1));
    EXPECT_EQ(stored(0, 7), SimulatedInstrument::makeBlock(0, 7));
}

TEST_F(WriteQueue, WritersLeaveBanksThatAreNotInUseAlone)
{
    librarian::newLibrary();
    new_sup_module::PLIB->copy_Add_OneProgram(*Declaration_Module::ZUV_PROG[2][0], true);
    // No script is running to answer a window, so both calls have to return without opening one.
    // The second passes -1, which is no bank at all.
    NewLibrary_Module1::EXE_PasteToProgramBank(3, 0, 0, QString(), QString());
    NewLibrary_Module1::EXE_Initialize_Programs_In_Bank(-1, QString(), QString(), {0});
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(dumps().isEmpty());
    EXPECT_EQ(stored(3, 0), SimulatedInstrument::makeBlock(3, 0));
}

// The initialization above arms the 500 ms timer that selects the current
// program again. A test after it in the same process starts with that timer
// stopped: run straight after it, this one waits out a timer of the same
// interval started at its beginning, which fires after any armed before, and
// nothing of the reselect is sent.
TEST_F(WriteQueue, AReselectArmedBeforeTheTestSendsNothingInIt)
{
    // Only what is sent from here on counts, so the bytes already sent are remembered for
    // comparison.
    const QByteArray before = sentBytes();
    QTimer reselectInterval;
    reselectInterval.setSingleShot(true);
    reselectInterval.start(500);
    // Waiting this way keeps the event loop running, so an older timer would get its chance to
    // fire. The 60 seconds are only an upper limit; the wait ends as soon as the timer has run
    // out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reselectInterval.isActive(); }, 60000));
    EXPECT_EQ(sentBytes().toHex(' ').toStdString(), before.toHex(' ').toStdString());
}

TEST_F(WriteQueue, RendersCompactAndAsAList)
{
    QTemporaryDir scratch;
    // Without ZV_SHOTS the pictures go to a temporary folder that is removed at the end of the
    // test.
    const QString folder = qEnvironmentVariable("ZV_SHOTS", scratch.path());
    fill(0, 0, 3);
    WhileModal script;
    script.then("the window", [] { return open(); }, [&] {
        EXPECT_EQ(window()->size(), QSize(449, 90));
        EXPECT_TRUE(window()->grab().save(folder + QStringLiteral("/WinPrgSend-90.png")));
        // MORE comes before OK because a compact window would close at the end of the run, leaving
        // nothing for the second picture.
        window()->PushMORE->click();
        window()->PushOK->click();
    });
    script.then("DONE", [] { return window()->ButDone->isVisible(); }, [&] {
        EXPECT_EQ(window()->size(), QSize(449, 400));
        EXPECT_TRUE(window()->grab().save(folder + QStringLiteral("/WinPrgSend-400.png")));
        window()->ButDone->click();
    });
    script.start();
    queue().Run();
    EXPECT_TRUE(script.done());
}

// The instrument's port vanishes after three of ten dumps: the run stops, bank
// memory takes only the three the instrument got, and the user is told.
TEST_F(WriteQueue, AnOutputThatVanishesStopsTheRunAndOnlyWhatWentOutIsStored)
{
    TestEnvironment::holdTime(true);
    fill(1, 10, 10);
    WhileModal script;
    script.then("the window", [] { return open(); }, [] {
        window()->PushOK->click();
        // Steps of 10 ms are shorter than the 60 ms between dumps, so the loop stops right after
        // the third and the port vanishes before the fourth.
        while (dumps().size() < 3)
            TestEnvironment::advance(10);
        TestEnvironment::midi().removeEndpoint(MidiBackend::Destinations, QStringLiteral("Synth"));
        // At most one second of held time; the limit ends the loop even if the window stays open.
        for (int k = 0; k < 100 && open(); ++k)
            TestEnvironment::advance(10);
    });
    script.start();
    queue().Run();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(window(), nullptr) << "closed";
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The MIDI OUT PORT is not connected: the write stopped after 3 "
                                                     "of 10 programs, and only those are stored in the bank. "
                                                     "Check connection.")});
    EXPECT_EQ(dumps(), (QList<QPair<int, int>>{{1, 10}, {1, 11}, {1, 12}}));
    // Slots 10 to 12 hold the sources, while 13 to 19 keep their own blocks.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(stored(1, 10 + k), k < 3 ? source(k) : SimulatedInstrument::makeBlock(1, 10 + k)) << k;
}
