// Programs written into bank slots against the simulated instrument, with
// the bank manager's bank view on screen: bank memory takes a program only
// once its dump went out, and a bank list repaints only when its rows changed.

#include "support/LibrarianFixture.h"

#include "banks/BankLista_cont.h"
#include "banks/List_Box_Class.h"
#include "banks/M_TRAN.h"
#include "banks/PRBK_cont.h"
#include "banks/P_BANK.h"
#include "core/banks/BankTransmission.h"
#include "core/library/new_sup_module.h"
#include "core/midi/ZOR_Format.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/phantom/PhantomClass.h"
#include "support/gui/BankManagerOnScreen.h"
#include "support/gui/Paints.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <array>
#include <memory>

namespace {

class BankWrites : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        synth.connectProgram();
        build::fillBankMemory([](int bank, int program) { return SimulatedInstrument::makeBlock(bank, program); }, 3);
        librarian::newLibrary();
        librarian::newPhantomCollection();
        for (int p = 0; p < 128; ++p)
            FileH::PhC->PHAN_P[p]->SetData(SimulatedInstrument::makeBlock(7, p));
    }

    void TearDown() override
    {
        if (M_TRAN::exists())
            M_TRAN::instance().close();
        TestEnvironment::holdTime(false);
        bank_manager::putAway();
        librarian::closeAll();
        MidiFixture::TearDown();
    }

    // The bank manager on screen with its bank view, every list painted.
    static P_BANK& openBankManager()
    {
        P_BANK& manager = bank_manager::showBankView();
        QTest::qWait(20);
        return manager;
    }

    // Once the transmission has ended nothing more of it can come: its timer
    // has stopped and no pause is pending. What it asked to be repainted
    // until then is delivered here.
    static void settled()
    {
        EXPECT_FALSE(BankTransmission::instance().Sending);
        EXPECT_FALSE(BankTransmission::instance().TimerSend->isActive());
        EXPECT_EQ(TestEnvironment::waiting(), 0);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    static List_Box_Class* bankList(int bank) { return P_BANK::instance().PRX->BankHolder->pGrid(bank); }

    SimulatedInstrument synth;
};

} // namespace

// Yes to "Send to Zuvov Bank B?" changes no slot: each phantom program goes
// into bank memory as its dump goes out, so a send cancelled, broken by the
// instrument going, or run to its end leaves bank memory holding exactly
// what the instrument got, and the dumps are those of the phantom programs.
TEST_F(BankWrites, APhantomBankGoesIntoBankMemoryProgramByProgramAsItGoesOut)
{
    enum class End { Cancelled, Unplugged, Whole };
    struct Case {
        const char* what;
        End end;
    };
    // Unplugged last: the instrument does not come back.
    for (const Case c : {Case{"cancelled", End::Cancelled}, Case{"whole", End::Whole},
                         Case{"unplugged", End::Unplugged}}) {
        SCOPED_TRACE(c.what);
        build::fillBankMemory([](int bank, int program) { return SimulatedInstrument::makeBlock(bank, program); }, 3);
        synth.sysex.clear();
        TestEnvironment::dialogs().clear();
        TestEnvironment::dialogs().answer(Dialogs::Yes);
        FileH::PhC->menu_MIDIDumpBanktoBank(1);
        ASSERT_TRUE(M_TRAN::exists());
        for (int p = 0; p < 128; ++p)
            ASSERT_EQ(Declaration_Module::ZUV_PROG[1][p]->GetData(), SimulatedInstrument::makeBlock(1, p))
                << "nothing stored before Start: " << p;

        TestEnvironment::holdTime(true);
        M_TRAN::instance().StartCom->click();
        const int before = c.end == End::Whole ? 128 : 40;
        for (int p = 0; p < before; ++p) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return synth.sysex.size() == p + 1; }, 2000)) << p;
            if (p > 0) {
                EXPECT_EQ(Declaration_Module::ZUV_PROG[1][p - 1]->GetData(), SimulatedInstrument::makeBlock(7, p - 1))
                    << "stored once it went out";
            }
            TestEnvironment::advance(50);
        }
        switch (c.end) {
        case End::Cancelled:
            M_TRAN::instance().close();
            break;
        case End::Unplugged:
            unplug();
            ASSERT_TRUE(advanceUntil([] { return !M_TRAN::exists(); }));
            EXPECT_EQ(messages().value(1), QStringLiteral("The MIDI OUT PORT is not connected: the transmission "
                                                          "stopped after 40 of 128 programs. Check connection."));
            break;
        case End::Whole:
            ASSERT_TRUE(advanceUntil([] { return !M_TRAN::exists(); }));
            break;
        }
        TestEnvironment::holdTime(false);
        const int got = int(synth.sysex.size());
        EXPECT_EQ(got, c.end == End::Whole ? 128 : 40);
        for (int p = 0; p < 128; ++p) {
            ASSERT_EQ(Declaration_Module::ZUV_PROG[1][p]->GetData(), SimulatedInstrument::makeBlock(p < got ? 7 : 1, p))
                << p;
            if (p < got) {
                ASSERT_EQ(synth.sysex[p], ZZZZZ::Format_MH_Program(*FileH::PhC->PHAN_P[p], 1, p)) << p;
            }
        }
    }
}

// Sending a bank as it stands changes no row: no bank list repaints. Sending
// a phantom bank into bank A repaints bank A's list, at most once each time
// the event loop comes round, and the screen shows its new programs; the
// lists of banks B and C do not repaint.
TEST_F(BankWrites, ABankListRepaintsOnlyWhenItsRowsChangedAndShowsThem)
{
    P_BANK& manager = openBankManager();
    std::array<std::unique_ptr<Paints>, 3> paints;
    for (int b = 0; b < 3; ++b)
        paints[size_t(b)] = std::make_unique<Paints>(bankList(b));

    TestEnvironment::dialogs().answer(Dialogs::Yes);
    ZOR_Format::Z08_TRANSMIT_BANK(0);
    M_TRAN::instance().StartCom->click();
    ASSERT_TRUE(QTest::qWaitFor([] { return !M_TRAN::exists(); }, 10000));
    ASSERT_EQ(synth.sysex.size(), 128);
    settled();
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(paints[size_t(b)]->count, 0) << "bank " << b << " sent as it stands";

    synth.sysex.clear();
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    FileH::PhC->menu_MIDIDumpBanktoBank(0);
    TestEnvironment::holdTime(true);
    M_TRAN::instance().StartCom->click();
    for (int p = 0; p < 128; ++p) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return synth.sysex.size() == p + 1; }, 2000)) << p;
        const int painted = paints[0]->count;
        TestEnvironment::advance(50); // the dump has gone out: bank A takes it
        QCoreApplication::processEvents();
        ASSERT_LE(paints[0]->count - painted, 1) << "one paint a pass at most, dump " << p;
    }
    ASSERT_TRUE(advanceUntil([] { return !M_TRAN::exists(); }));
    TestEnvironment::holdTime(false);
    settled();
    EXPECT_GT(paints[0]->count, 0);
    EXPECT_EQ(paints[1]->count, 0);
    EXPECT_EQ(paints[2]->count, 0);

    // What the screen shows of bank A's list is the list drawn afresh.
    List_Box_Class& list = *bankList(0);
    const QImage screen = manager.screen()->grabWindow(manager.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect at(list.mapTo(&manager, QPoint(0, 0)), list.size());
    const QImage shown = screen.copy(at);
    const QImage fresh = list.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), fresh.size());
    EXPECT_TRUE(shown == fresh) << "bank A's list shows its new programs";
    EXPECT_EQ(Declaration_Module::ZUV_PROG[0][5]->GetData(), SimulatedInstrument::makeBlock(7, 5));
}
