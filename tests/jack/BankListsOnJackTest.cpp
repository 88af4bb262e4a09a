// The bank lists on the real MIDI path, as a new user tries them with the
// instrument as another JACK client: a click in the bank view, the search
// window, a paste through the write queue with its pauses, and an exchange
// from the bank program menu.

#include "support/JackFixture.h"

#include "banks/BankLista_cont.h"
#include "banks/List_Box_Class.h"
#include "banks/PRBK_cont.h"
#include "banks/ProgSearch.h"
#include "banks/WinPrgSend.h"
#include "core/app/Declaration_Module.h"
#include "core/banks/Bank_Module.h"
#include "core/banks/Bank_Module_Exchange.h"
#include "core/base/CurrentProgram.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/Declaration_Module.h"
#include "gui/controls/Probe.h"
#include "controls/ListBox.h"
#include "support/gui/WhileModal.h"

#include <QLabel>
#include <QSlider>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A JACK period's worth of jitter in the arrival times.
constexpr qint64 CYCLE = 22;

class BankListsOnJack : public OnJack {
protected:
    void SetUp() override
    {
        OnJack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        librarian::newLibrary();
        Program_Module::Cur_SBn = 0;
        Program_Module::Cur_SPr = 0;
        instrument = std::make_unique<Instrument>();
        connectInstrument();
        ASSERT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 0);
    }

    void TearDown() override
    {
        instrument.reset();
        OnJack::TearDown();
    }

    // Waits until the instrument has heard `count` messages since `from`, and
    // everything else the program sent so far.
    QList<QByteArray> heardFrom(qsizetype from, qsizetype count)
    {
        EXPECT_TRUE(waitFor([&] { return instrument->heard().size() >= from + count; }, 20000))
            << "heard " << instrument->heard().size() - from << " of " << count;
        EXPECT_TRUE(instrument->heardAllSent());
        return instrument->heard().mid(from);
    }

    std::unique_ptr<Instrument> instrument;
};

} // namespace

TEST_F(BankListsOnJack, AClickAndASearchSelectAProgramAndItsDumpFillsTheSlot)
{
    PRBK_cont view;
    view.resize(1280, 740);
    view.show();
    List_Box_Class& bankB = *view.BankHolder->pGrid(1);
    probe::click(bankB, QPoint(60, int(5 * bankB.DefaultRowHeight() + 5)));
    const QList<QByteArray> click = heardFrom(0, 4);
    EXPECT_EQ(click, (QList<QByteArray>{hex("B0 20 01"), hex("C0 05 05"), hex("F0 01 25 05 01 05 F7"), hex("C0 05 05")}));
    const QList<qint64> at = instrument->heardAt();
    ASSERT_GE(at.size(), 4);
    EXPECT_GE(at[3] - at[2], 50 - CYCLE) << "the gap after the request";

    // The instrument answers with the program; its slot takes it.
    const QByteArray answer = SimulatedInstrument::makeBlock(2, 77);
    instrument->send(build::programDump(answer, 0x25, 1, 5));
    EXPECT_TRUE(waitFor([&] { return Declaration_Module::ZUV_PROG[1][5]->GetData() == answer; }, 20000));

    // The search selects a program as soon as its name is typed.
    Declaration_Module::ZUV_PROG[2][33]->SetName(QByteArray("Glass Bells").leftJustified(16, ' '));
    ProgSearch::Open();
    ProgSearch& search = *ProgSearch::current();
    const qsizetype before = instrument->heard().size();
    QTest::keyClicks(search.SearchBox_prg->lineEdit(), QStringLiteral("glass bells"));
    EXPECT_EQ(heardFrom(before, 3), (QList<QByteArray>{hex("B0 20 02"), hex("C0 21 21"), hex("F0 01 25 05 02 21 F7")}));
    EXPECT_EQ(search.STAT->text(), QStringLiteral("C: 034   Glass Bells"));
    delete ProgSearch::current();
}

TEST_F(BankListsOnJack, APasteGoesThroughTheWriteQueueWithItsPausesAndAnExchangeSwapsTwoSlots)
{
    for (int k = 0; k < 10; ++k)
        new_sup_module::PLIB->copy_Add_OneProgram(*Declaration_Module::ZUV_PROG[2][k], k == 0);
    QStringList rows;
    WhileModal script(10000);
    script.then("the write queue", [] { return WinPrgSend::current() && WinPrgSend::current()->isVisible(); }, [] {
        WinPrgSend* w = WinPrgSend::current();
        w->PushMORE->click();
        w->TM->setValue(100);
        w->PushOK->click();
    });
    script.then("DONE", [] { return WinPrgSend::current()->ButDone->isVisible(); }, [&rows] {
        WinPrgSend* w = WinPrgSend::current();
        for (long long r = 0; r < w->LB->RowCount(); ++r)
            rows << w->LB->CellText(r, 0);
        w->ButDone->click();
    });
    script.start();
    new_sup_module::PLIB->copy_PasteToBank(1, 100);
    EXPECT_TRUE(script.done());
    const QList<QByteArray> written = heardFrom(0, 10);
    ASSERT_EQ(written.size(), 10);
    const QList<qint64> at = instrument->heardAt();
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(written[k], build::programDump(SimulatedInstrument::makeBlock(2, k), 0x25, 1, 100 + k));
        EXPECT_EQ(Declaration_Module::ZUV_PROG[1][100 + k]->GetData(), SimulatedInstrument::makeBlock(2, k));
    }
    EXPECT_GE(at[9] - at[0], 9 * (50 + 100) - CYCLE) << "the dump's gap and then the pause after each";
    // No upper bound: a busy machine may stretch the pauses; the pauses the
    // queue asks for are counted exactly under the tests' own clock.
    ASSERT_EQ(rows.size(), 10);
    EXPECT_TRUE(rows[9].startsWith(QStringLiteral("To:  B: 110  Transmitting... B: 110  ")));

    // Exchange from the bank program menu: slot A: 003 and B: 008 swap.
    const QByteArray a = Declaration_Module::ZUV_PROG[0][2]->GetData();
    const QByteArray b = Declaration_Module::ZUV_PROG[1][7]->GetData();
    Bank_Module::Exchange_SetSource_A(0, 2);
    Bank_Module::Exchange_SetSource_B(1, 7);
    const QString exchange = Bank_Module::ExchangeTwoProgNames();
    TestEnvironment::popups().choose({exchange});
    Bank_Module::ProgBankMenu(QString::fromLatin1(Declaration_Module::ZUV_PROG[1][7]->trimName()), 1, 7);
    const QList<QByteArray> swapped = heardFrom(10, 2);
    // Each slot takes the other's program once its dump has gone out.
    ASSERT_TRUE(waitFor([&] { return Declaration_Module::ZUV_PROG[1][7]->GetData() == a; }, 5000));
    EXPECT_EQ(Declaration_Module::ZUV_PROG[0][2]->GetData(), b);
    EXPECT_TRUE(swapped.contains(build::programDump(b, 0x25, 0, 2)));
    EXPECT_TRUE(swapped.contains(build::programDump(a, 0x25, 1, 7)));
}
