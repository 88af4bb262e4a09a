/*
 * Drives whole-bank transmissions to the instrument and checks what goes out, in what order, and
 * what bank memory holds afterwards. ShowMe or an agreed request sets what is to go, and only
 * Start begins sending, one 300-byte dump for each program. The M_TRAN window and
 * BankTransmission::instance() work on one exchange: the window shows its progress and closes when
 * it ends, yet the same exchange also runs with no view installed. The last two tests hold time,
 * so a gap between dumps ends only when they advance it.
 */
#include "support/LibrarianFixture.h"

#include "app/GuiViews.h"
#include "banks/M_TRAN.h"
#include "core/banks/BankTransmission.h"
#include "core/base/BankTransmissionView.h"
#include "core/midi/ZOR_Format.h"
#include "core/program/ZOR_Format_Programs.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/phantom/PhantomClass.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class BankTransfer : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
    }

    // The window closing by itself is taken as the end, so the bank must have been chosen with
    // ShowMe or a request beforehand. A timeout returns from this helper only: the caller goes on,
    // with the test already marked as failed.
    static void runTransmission()
    {
        M_TRAN::instance().StartCom_Click();
        ASSERT_TRUE(QTest::qWaitFor([] { return !M_TRAN::exists(); }, 10000));
    }

    // (bank, program) of every program dump sent, in order.
    static QList<QPair<int, int>> sentSlots()
    {
        QList<QPair<int, int>> out;
        const QByteArray all = sentBytes();
        // Steps by whole 300-byte dumps, so a shorter tail is left out. Byte 4 of a dump holds the
        // bank and byte 5 the program.
        for (int k = 0; k + 300 <= all.size(); k += 300)
            out.append({all.at(k + 4), all.at(k + 5)});
        return out;
    }
};

TEST_F(BankTransfer, QueueingABankGivesItsProgramDumpsInOrder)
{
    // True starts the queue afresh, so asking twice still leaves 128 dumps and not 256.
    ZOR_Format::Format_Program_Bank(1, true);
    ZOR_Format::Format_Program_Bank(1, true);
    ASSERT_EQ(ZOR_Format::Q_BANK_Q.size(), 128);
    for (int k = 0; k < 128; ++k) {
        const QByteArray& m = ZOR_Format::Q_BANK_Q[k];
        ASSERT_EQ(m, ZZZZZ::Format_MH_Program(*Declaration_Module::ZUV_PROG[1][k], 1, k)) << k;
        ASSERT_EQ(m.at(5), k);
    }
    // False adds to what is queued: bank 0 follows bank 1 and its first dump stands at index 128.
    ZOR_Format::Format_Program_Bank(0, false);
    EXPECT_EQ(ZOR_Format::Q_BANK_Q.size(), 256);
    EXPECT_EQ(ZOR_Format::Q_BANK_Q[128].at(4), 0);
}

TEST_F(BankTransfer, TransmittingAsksFirstAndOnlyYesOpensTheWindow)
{
    // No answer is prepared here, and without a Yes the question alone must not open the window.
    ZOR_Format::Z08_TRANSMIT_ALL_BANKS();
    EXPECT_FALSE(M_TRAN::exists());
    ASSERT_EQ(TestEnvironment::dialogs().asked().size(), 1);
    EXPECT_EQ(TestEnvironment::dialogs().asked()[0].text, QStringLiteral("Send All Banks to Zuvov?"));
    EXPECT_EQ(TestEnvironment::dialogs().asked()[0].style, 36);

    TestEnvironment::dialogs().answer(Dialogs::Yes);
    ZOR_Format::Z08_TRANSMIT_BANK(0);
    EXPECT_EQ(messages().last(), QStringLiteral("Send to Zuvov Bank A?"));
    ASSERT_TRUE(M_TRAN::exists());
    EXPECT_TRUE(M_TRAN::instance().isVisible());
    EXPECT_EQ(M_TRAN::instance().SendCap->text(), QStringLiteral("Send Bank A"));
    EXPECT_TRUE(sent().isEmpty()) << "nothing goes out before Start";
}

TEST_F(BankTransfer, OneBankGoesOutProgramByProgramAndTheWindowCloses)
{
    M_TRAN::instance().ShowMe(2);
    EXPECT_EQ(M_TRAN::instance().DelTimeCap->text(), QStringLiteral("1 mS"));
    QList<int> progress;
    // valueChanged fires only when the value differs from the last one, so a first value of 1
    // shows that the bar moves with the first dump and not before it.
    QObject::connect(M_TRAN::instance().PBar, &QProgressBar::valueChanged, [&](int v) { progress << v; });
    runTransmission();
    QList<QPair<int, int>> expected;
    for (int p = 0; p < 128; ++p)
        expected.append({2, p});
    EXPECT_EQ(sentSlots(), expected);
    EXPECT_EQ(sentBytes().size(), 128 * 300);
    EXPECT_EQ(progress.first(), 1);
    EXPECT_EQ(progress.last(), 128);
    EXPECT_EQ(pauses().size(), 128);
}

TEST_F(BankTransfer, AllBanksGoOutBankAfterBank)
{
    // 100 stands for all banks here, not for a bank index: banks 0 to 2 go out, 384 dumps in all.
    M_TRAN::instance().ShowMe(100);
    EXPECT_EQ(M_TRAN::instance().SendCap->text(), QStringLiteral("Send All Banks"));
    runTransmission();
    QList<QPair<int, int>> expected;
    for (int b = 0; b <= 2; ++b)
        for (int p = 0; p < 128; ++p)
            expected.append({b, p});
    EXPECT_EQ(sentSlots(), expected);
    EXPECT_EQ(Declaration_Module::ZUV_PROG[2][127]->GetData(), SimulatedInstrument::makeBlock(2, 127));
}

TEST_F(BankTransfer, ABankGoesOutWithoutAnyWindow)
{
    // The destructor puts the views back even when the ASSERT below leaves the test early;
    // otherwise later tests would run without them.
    struct Reinstall {
        ~Reinstall() { GuiViews::InstallAll(); }
    } reinstall;
    BankTransmissionView::Install(nullptr);
    BankTransmission& transmission = BankTransmission::instance();
    transmission.ShowMe(2);
    transmission.StartCom_Click();
    // With no window to watch, the stopped timer is what tells that sending is over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !transmission.TimerSend->isActive(); }, 10000));
    QList<QPair<int, int>> expected;
    for (int p = 0; p < 128; ++p)
        expected.append({2, p});
    EXPECT_EQ(sentSlots(), expected);
    EXPECT_FALSE(M_TRAN::exists());
}

TEST_F(BankTransfer, ClosingBeforeStartSendsNothing)
{
    M_TRAN::instance().ShowMe(0);
    M_TRAN::instance().close();
    EXPECT_FALSE(M_TRAN::exists());
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(BankTransfer, APhantomBankGoesIntoBankMemoryOnlyAsItIsSent)
{
    librarian::newPhantomCollection();
    // The phantom blocks are made for bank 7, so their data cannot be mistaken for what banks 0 to
    // 2 hold.
    for (int p = 0; p < 128; ++p)
        FileH::PhC->PHAN_P[p]->SetData(SimulatedInstrument::makeBlock(7, p));
    const QByteArray before = Declaration_Module::ZUV_PROG[1][33]->GetData();
    TestEnvironment::dialogs().answer(Dialogs::No);
    ZOR_Format::Z08_TRANSMIT_PHANTOM_BANK(1);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Send to Zuvov Bank B?")});
    EXPECT_FALSE(M_TRAN::exists());
    EXPECT_EQ(Declaration_Module::ZUV_PROG[1][33]->GetData(), before) << "declined: bank memory as it was";

    TestEnvironment::dialogs().answer(Dialogs::Yes);
    ZOR_Format::Z08_TRANSMIT_PHANTOM_BANK(1);
    EXPECT_TRUE(M_TRAN::exists());
    EXPECT_EQ(Declaration_Module::ZUV_PROG[1][33]->GetData(), before) << "nothing goes in before it is sent";
    // What is sent is the bank as it was shown when the user agreed.
    FileH::PhC->PHAN_P[33]->SetName("Renamed");
    // Phantom 33 was renamed after the Yes, yet the block without the new name must be what is
    // sent and stored: the bank is captured when the user agrees, not when Start is pressed.
    runTransmission();
    EXPECT_EQ(Declaration_Module::ZUV_PROG[1][33]->GetData(), SimulatedInstrument::makeBlock(7, 33));
    EXPECT_EQ(sentBytes().mid(300 * 33, 300), ZZZZZ::Format_MH_Program(*Declaration_Module::ZUV_PROG[1][33], 1, 33));

    // Bank memory holds its own copy once the bank is sent, so a later rename of the phantom
    // program leaves the slot's name alone.
    FileH::PhC->PHAN_P[34]->SetName("Renamed");
    EXPECT_EQ(Declaration_Module::ZUV_PROG[1][34]->trimName(), QByteArray("SIM 7-034"));

    ZOR_Format::Z08_TRANSMIT_PHANTOM_BANK(3); // no such bank on the Desktop
    // Still the No and the Yes questions from above: bank 3 is turned down before anything is
    // asked.
    EXPECT_EQ(messages().size(), 2);
}

// Time is held: each dump's 50 ms gap passes only when the test lets it, so
// the test sees the window between two dumps.
TEST_F(BankTransfer, TheWindowMovesAndAnswersWhileEachDumpsGapRuns)
{
    TestEnvironment::holdTime(true);
    // QPointer turns null when the window is destroyed, so the checks below can tell a closed
    // window without touching a dangling pointer.
    const QPointer<M_TRAN> window = &M_TRAN::instance();
    window->ShowMe(2);
    BankTransmission& transmission = BankTransmission::instance();
    window->StartCom->click();
    for (int p = 0; p < 128; ++p) {
        SCOPED_TRACE(p);
        // Each dump is recorded as two entries in sent(), which together make its 300 bytes; after
        // program 0 there are 2 entries, after program 127 there are 256.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sent().size() == 2 * (p + 1); }, 2000));
        // The dump is out, the send returned, its gap runs: the window shows it
        // and the event loop handles what comes meanwhile.
        ASSERT_TRUE(window) << "the window stays open until the last gap has passed";
        EXPECT_EQ(window->PBar->value(), p + 1);
        ASSERT_EQ(TestEnvironment::waiting(), 1);
        ASSERT_FALSE(transmission.TimerSend->isActive()) << "the pause starts after the gap";
        // The event loop is tried at the first and the last dump only, where the exchange begins
        // and where it is about to end.
        if (p == 0 || p == 127) {
            bool handled = false;
            QTimer::singleShot(0, window, [&] { handled = true; });
            EXPECT_TRUE(QTest::qWaitFor([&] { return handled; }, 1000));
            ASSERT_TRUE(window);
            window->repaint();
            EXPECT_EQ(sent().size(), 2 * (p + 1)) << "nothing more goes out before the gap has passed";
        }
        // Ends this dump's gap: the next dump can then go out or, after program 127, the window
        // can close.
        TestEnvironment::advance(50);
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return !M_TRAN::exists(); }, 2000));
    QList<QPair<int, int>> expected;
    for (int p = 0; p < 128; ++p)
        expected.append({2, p});
    EXPECT_EQ(sentSlots(), expected);
    EXPECT_EQ(pauses(), QList<int>(128, 50));
    EXPECT_TRUE(TestEnvironment::blockingPauses().isEmpty());
}

TEST_F(BankTransfer, ClosingTheWindowDuringAGapSendsNothingMore)
{
    TestEnvironment::holdTime(true);
    const QPointer<M_TRAN> window = &M_TRAN::instance();
    window->ShowMe(1);
    window->StartCom->click();
    ASSERT_TRUE(QTest::qWaitFor([] { return sent().size() == 2; }, 2000));
    // Lets the first gap pass so that the window is closed in the second one, with two dumps out
    // and 126 still to go.
    TestEnvironment::advance(50);
    ASSERT_TRUE(QTest::qWaitFor([] { return sent().size() == 4; }, 2000));
    ASSERT_TRUE(window);
    QTest::mouseClick(window->PushButton1, Qt::LeftButton);
    EXPECT_FALSE(M_TRAN::exists());
    // Runs out the time of the gap that was pending at the close; a continuation left behind would
    // send program 2 now.
    TestEnvironment::advance(50);
    // The exchange has ended once no timer of it runs and no pause waits:
    // nothing can send after that, however slow the machine.
    EXPECT_FALSE(BankTransmission::instance().TimerSend->isActive());
    EXPECT_EQ(TestEnvironment::waiting(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(sentSlots(), (QList<QPair<int, int>>{{1, 0}, {1, 1}}));
}
