// Receiving a bank from the simulated instrument through the Receive window,
// and program dumps that arrive outside a reception, with the bank manager
// on screen: only the answer to the pending request moves a reception on, a
// close ends it before it says how far it came, and a dump from the
// instrument's panel shows in the bank lists at once.

#include "support/LibrarianFixture.h"

#include "banks/BankLista_cont.h"
#include "banks/List_Box_Class.h"
#include "banks/M_REC.h"
#include "banks/PRBK_cont.h"
#include "banks/P_BANK.h"
#include "controls/Kel_But.h"
#include "core/banks/BankReception.h"
#include "core/banks/Bank_Module.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Program_Module.h"
#include "dialogs/MesQ.h"
#include "library/BankProgramList.h"
#include "library/LIBWIN.h"
#include "support/gui/BankManagerOnScreen.h"
#include "support/gui/Paints.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

class BankReceptions : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        synth.connectProgram();
        Program_Module::Receive_ON = false;
        MIDI_Module::Receive_TYPE = -1;
        // The instrument's banks B and C differ from what bank memory holds.
        for (int p = 0; p < 128; ++p) {
            synth.banks[1][p] = SimulatedInstrument::makeBlock(5, p);
            synth.banks[2][p] = SimulatedInstrument::makeBlock(7, p);
        }
        librarian::newLibrary();
    }

    void TearDown() override
    {
        if (M_REC::instance().isVisible())
            M_REC::instance().close();
        TestEnvironment::holdTime(false);
        bank_manager::putAway();
        librarian::closeAll();
        MidiFixture::TearDown();
    }

    static BankReception& reception() { return BankReception::instance(); }

    // A program's row of a bank list as the screen shows it now, and as the
    // list draws it afresh from bank memory.
    static QRect rowInList(const List_Box_Class& list, int program)
    {
        const int height = int(list.DefaultRowHeight());
        return QRect(0, int(program - list.ScrollPosition()) * height, list.width(), height);
    }
    static QImage rowOnScreen(List_Box_Class& list, int program)
    {
        QCoreApplication::processEvents();
        P_BANK& manager = P_BANK::instance();
        const QImage screen =
            manager.screen()->grabWindow(manager.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        return screen.copy(rowInList(list, program).translated(list.mapTo(&manager, QPoint(0, 0))));
    }
    static QImage rowDrawnNow(List_Box_Class& list, int program)
    {
        return list.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(rowInList(list, program));
    }
    static QByteArray slot(int bank, int program) { return Declaration_Module::ZUV_PROG[bank][program]->GetData(); }
    // The request for a program of a bank, as the instrument receives it.
    static QByteArray request(int bank, int program) { return hex("F0 01 25 05") + char(bank) + char(program) + char(0xF7); }
    // How many slots of the bank hold the instrument's program (tag 5 for B, 7 for C).
    static int received(int bank, int tag)
    {
        int count = 0;
        for (int p = 0; p < 128; ++p)
            count += slot(bank, p) == SimulatedInstrument::makeBlock(tag, p);
        return count;
    }

    // The reception of a bank started with time held; true once the given
    // number of programs came in.
    bool receiveUntil(long long bank, int programs)
    {
        TestEnvironment::holdTime(true);
        new_sup_module::Z08_RECEIVE_BANK(bank);
        M_REC::instance().StartCom->click();
        return QTest::qWaitFor(
            [programs] {
                TestEnvironment::advance(10);
                return M_REC::instance().PBar->value() == programs;
            },
            30000);
    }

    SimulatedInstrument synth;
};

} // namespace

// Another device on the instrument's input sends a dump of the bank being
// received, for a slot that was not asked for: it is kept in its slot until
// the instrument's answer for that slot replaces it, and the reception asks
// for every program in turn and ends only after C:128, with nothing to tell.
TEST_F(BankReceptions, ADumpOfTheBankBeingReceivedThatWasNotAskedForNeitherEndsNorSkipsIt)
{
    for (const int stray : {127, 99}) {
        SCOPED_TRACE(stray);
        build::fillBankMemory();
        synth.sysex.clear();
        TestEnvironment::dialogs().clear();
        M_REC& window = M_REC::instance();
        ASSERT_TRUE(receiveUntil(2, 30));
        synth.send(build::programDump(SimulatedInstrument::makeBlock(8, stray), 0x25, 2, stray));
        synth.deliver();
        EXPECT_TRUE(Program_Module::Receive_ON);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.PBar->value(), 30) << "the bar moves only for the answer";
        EXPECT_EQ(slot(2, stray), SimulatedInstrument::makeBlock(8, stray)) << "kept in its slot";
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                TestEnvironment::advance(60);
                return !Program_Module::Receive_ON;
            },
            30000));
        QList<QByteArray> requests;
        for (int p = 0; p < 128; ++p)
            requests << request(2, p);
        EXPECT_EQ(synth.sysex, requests);
        EXPECT_EQ(received(2, 7), 128);
        EXPECT_TRUE(messages().isEmpty());
        TestEnvironment::holdTime(false);
    }
}

// Close while the requests' gap runs, and while a request waits for its
// answer: the reception has ended before its box opens (the box runs an event
// loop, and time goes on under it), so no request goes out and no watchdog
// asks after the close, and the count told is what bank memory holds.
TEST_F(BankReceptions, ClosingEndsTheReceptionBeforeItSaysHowFarItCame)
{
    for (const bool awaitingAnswer : {false, true}) {
        SCOPED_TRACE(awaitingAnswer ? "awaiting an answer" : "in a gap");
        build::fillBankMemory();
        synth.sysex.clear();
        synth.silent = false;
        TestEnvironment::dialogs().clear();
        M_REC& window = M_REC::instance();
        ASSERT_TRUE(receiveUntil(1, 46));
        if (awaitingAnswer) {
            synth.silent = true;
            ASSERT_TRUE(advanceUntil([&] { return synth.sysex.size() == 47 && reception().TimerREC->isActive(); }));
            synth.silent = false;
        }
        const qsizetype requests = synth.sysex.size();
        bool endedUnderTheBox = false;
        TestEnvironment::dialogs().whileAsking([&] {
            // What the box's event loop would run: the gap ends, the pause
            // and the watchdog would fire.
            TestEnvironment::advance(50);
            endedUnderTheBox = !Program_Module::Receive_ON && !reception().Timer1->isActive()
                               && !reception().TimerREC->isActive() && TestEnvironment::waiting() == 0;
        });
        QTest::mouseClick(window.PushButton1, Qt::LeftButton);
        EXPECT_TRUE(endedUnderTheBox) << "no timer of the reception runs and no pause waits while the box is open";
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(messages(), QStringList{QStringLiteral("The reception stopped after 46 of 128 programs.")});
        EXPECT_EQ(received(1, 5), 46);
        QCoreApplication::processEvents();
        EXPECT_EQ(synth.sysex.size(), requests);
        TestEnvironment::holdTime(false);
    }
}

// The watchdog's question is open when the late answer to the last request
// comes in and the reception ends under it: OK then asks for nothing.
TEST_F(BankReceptions, AnOkToTheWatchdogAsksNothingForAReceptionThatEndedUnderItsQuestion)
{
    ASSERT_TRUE(receiveUntil(1, 127));
    synth.silent = true;
    ASSERT_TRUE(advanceUntil([&] { return synth.sysex.size() == 128 && reception().TimerREC->isActive(); }));
    TestEnvironment::holdTime(false);
    bool asked = false;
    TestEnvironment::dialogs().onModal([&](QDialog& box) {
        asked = true;
        synth.send(build::programDump(synth.banks[1][127], 0x25, 1, 127));
        synth.deliver();
        EXPECT_FALSE(Program_Module::Receive_ON) << "the last program ended the reception";
        static_cast<MesQ&>(box).cmdOK[1]->click();
        return 1;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000));
    EXPECT_FALSE(reception().TimerREC->isActive());
    EXPECT_FALSE(reception().Timer1->isActive());
    QCoreApplication::processEvents();
    EXPECT_EQ(synth.sysex.count(request(1, 127)), 1);
    EXPECT_EQ(received(1, 5), 128);
    EXPECT_TRUE(messages().isEmpty());
}

// The watchdog's question is open when the late answer to a request in the
// middle of the bank comes in and moves the reception on under it: OK then
// sends no request of its own (the next one goes out once, after its pause),
// and Cancel leaves the running reception as it is, to end whole. Either way
// the window still reads the program that came in.
TEST_F(BankReceptions, AnAnswerUnderTheWatchdogsQuestionMovesTheReceptionOnWhateverTheAnswer)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        build::fillBankMemory();
        synth.sysex.clear();
        synth.silent = false;
        TestEnvironment::dialogs().clear();
        M_REC& window = M_REC::instance();
        ASSERT_TRUE(receiveUntil(1, 49));
        synth.silent = true;
        ASSERT_TRUE(advanceUntil([&] { return synth.sysex.size() == 50 && reception().TimerREC->isActive(); }));
        // Time stays held: under the box the answer's next request waits for
        // its pause, so the window reads what the answer left.
        bool asked = false;
        TestEnvironment::dialogs().onModal([&](QDialog& box) {
            asked = true;
            synth.send(build::programDump(synth.banks[1][49], 0x25, 1, 49));
            synth.deliver();
            static_cast<MesQ&>(box).cmdOK[ok ? 1 : 0]->click();
            return ok ? 1 : 0;
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000));
        EXPECT_EQ(window.Stat->text(), QStringLiteral("Receiving Programs B: 050 SIM 5-049"));
        // The instrument still silent: once the next request's pause has run
        // and nothing more waits to go out, it has heard that request once.
        ASSERT_TRUE(advanceUntil([&] {
            return synth.sysex.contains(request(1, 50)) && !reception().Timer1->isActive()
                   && TestEnvironment::waiting() == 0;
        }));
        EXPECT_EQ(synth.sysex.count(request(1, 50)), 1) << "the next request went out once";
        synth.send(build::programDump(synth.banks[1][50], 0x25, 1, 50));
        synth.deliver();
        synth.silent = false;
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                TestEnvironment::advance(60);
                return !Program_Module::Receive_ON;
            },
            30000));
        TestEnvironment::holdTime(false);
        QCoreApplication::processEvents();
        QList<int> notOnce;
        for (int p = 0; p < 128; ++p)
            if (synth.sysex.count(request(1, p)) != 1)
                notOnce << p;
        EXPECT_TRUE(notOnce.isEmpty()) << "programs not asked for once: " << ::testing::PrintToString(notOnce);
        EXPECT_EQ(synth.sysex.size(), 128);
        EXPECT_EQ(received(1, 5), 128);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
    }
}

// Cancel on the question about a first request that was never answered: the
// window reads again as it did before Start, not a request under way.
TEST_F(BankReceptions, CancelOnTheQuestionAboutTheFirstRequestLeavesTheWindowReadingAsBeforeStart)
{
    synth.silent = true;
    new_sup_module::Z08_RECEIVE_BANK(1);
    M_REC& window = M_REC::instance();
    bool asked = false;
    TestEnvironment::dialogs().onModal([&](QDialog& box) {
        asked = true;
        EXPECT_EQ(window.Stat->text(), QStringLiteral("Requesting Program Bank U1"));
        static_cast<MesQ&>(box).cmdOK[0]->click(); // Cancel
        return 0;
    });
    window.StartCom->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000));
    EXPECT_EQ(window.Stat->text(), QStringLiteral(":"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(reception().TimerREC->isActive());
    EXPECT_FALSE(reception().Timer1->isActive());
    EXPECT_EQ(synth.sysex, QList<QByteArray>{request(1, 0)});

    // A later program's line is what the reception reached, and stays after Cancel.
    synth.silent = false;
    asked = false;
    TestEnvironment::dialogs().onModal([&](QDialog& box) {
        asked = true;
        static_cast<MesQ&>(box).cmdOK[0]->click();
        return 0;
    });
    TestEnvironment::holdTime(true);
    window.StartCom->click();
    ASSERT_TRUE(advanceUntil([&] { return window.PBar->value() == 3; }));
    synth.silent = true;
    TestEnvironment::holdTime(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000));
    EXPECT_EQ(window.Stat->text(), QStringLiteral("Receiving Programs B: 003 SIM 5-002"));
}

// The musician sends a program from the instrument's panel: the bank lists
// show its slot at once, and the bank manager follows the current bank the
// dump made current.
TEST_F(BankReceptions, ADumpFromThePanelShowsInTheBankListsAndTheManagerFollowsItsBank)
{
    P_BANK& manager = bank_manager::showBankView();
    List_Box_Class& listC = *manager.PRX->BankHolder->pGrid(2);
    Program_Module::Cur_SBn = 0;
    Program_Module::Cur_SPr = 0;
    const auto showsBankMemory = [&] { return rowOnScreen(listC, 5) == rowDrawnNow(listC, 5); };
    ASSERT_TRUE(QTest::qWaitFor(showsBankMemory, 5000)) << "the row on screen is the slot's program";
    const QImage before = rowOnScreen(listC, 5);

    synth.send(build::programDump(SimulatedInstrument::makeBlock(9, 5), 0x25, 2, 5));
    synth.deliver();
    EXPECT_EQ(slot(2, 5), SimulatedInstrument::makeBlock(9, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowOnScreen(listC, 5) != before && showsBankMemory(); }, 5000))
        << "bank C's list shows the new program";
    EXPECT_EQ(listC.ListIndex(), 5);
    EXPECT_EQ(manager.PRX->BankHolder->pGrid(0)->ListIndex(), -1);
    // Sent again, changed, while it is current: only its list repaints.
    QCoreApplication::processEvents();
    Paints listA(manager.PRX->BankHolder->pGrid(0));
    const QImage first = rowOnScreen(listC, 5);
    synth.send(build::programDump(SimulatedInstrument::makeBlock(10, 5), 0x25, 2, 5));
    synth.deliver();
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowOnScreen(listC, 5) != first && showsBankMemory(); }, 5000))
        << "the row shows the program sent again";
    QCoreApplication::processEvents();
    EXPECT_EQ(listA.count, 0) << "a list whose rows did not change is left alone";

    // The librarian view shows the current bank's list, its button lit.
    manager.showLib();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.LIBW->isVisible(); }, 5000));
    synth.send(build::programDump(SimulatedInstrument::makeBlock(9, 9), 0x25, 1, 9));
    synth.deliver();
    EXPECT_EQ(Program_Module::Cur_SBn, 1);
    EXPECT_TRUE(manager.LIBW->BankNo(1)->Value);
    EXPECT_FALSE(manager.LIBW->BankNo(2)->Value);
    EXPECT_EQ(manager.LIBW->PrgGrid->ListIndex(), 9);
}
