// Whole banks and dragged programs on the real MIDI path, as a new user tries
// them from the bank manager's menus: a bank received program by program at
// its pace, a silent instrument asked about, all banks sent in order, and
// drags that write exactly the programs they carry. The instrument is a JACK
// client of its own on a JACK server on its dummy driver.

#include "support/JackFixture.h"

#include "banks/M_REC.h"
#include "banks/M_TRAN.h"
#include "banks/P_BANK.h"
#include "core/app/Declaration_Module.h"
#include "core/banks/BankReception.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/base/CurrentProgram.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Program_Module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "dialogs/MesQ.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What the instrument holds in slot (bank, program): told apart from bank memory.
QByteArray instrumentBlock(int bank, int program)
{
    return SimulatedInstrument::makeBlock(bank + 4, program);
}

QByteArray programRequest(int bank, int program)
{
    return hex("F0 01 25 05") + QByteArray(1, char(bank)) + QByteArray(1, char(program)) + hex("F7");
}

class BankTransfersOnJack : public OnJack {
protected:
    void SetUp() override
    {
        OnJack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        librarian::newLibrary();
        instrument = std::make_unique<Instrument>();
        connectInstrument();
        ASSERT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 0);
    }

    void TearDown() override
    {
        if (M_REC::instance().isVisible())
            M_REC::instance().close();
        instrument.reset();
        OnJack::TearDown();
    }

    // Answers each program request heard since the last call with the dump of
    // that slot, unless the instrument is silent.
    void answerRequests()
    {
        const QList<QByteArray> all = instrument->heard();
        for (; answered < all.size(); ++answered) {
            const QByteArray& m = all[answered];
            if (silent || m.size() != 7 || m.left(4) != hex("F0 01 25 05"))
                continue;
            MH_Program program;
            program.SetData(instrumentBlock(m[4], m[5]));
            instrument->send(ZZZZZ::Format_MH_Program(program, m[4], m[5]));
        }
    }

    static void run(MenuCommand command, int index = -1)
    {
        P_BANK::MenuHandlers().at(command)(index);
    }

    QList<QByteArray> dumpsHeard() const
    {
        QList<QByteArray> out;
        for (const QByteArray& m : instrument->heard())
            if (m.size() == 300)
                out << m;
        return out;
    }

    std::unique_ptr<Instrument> instrument;
    qsizetype answered = 0;
    bool silent = false;
};

} // namespace

TEST_F(BankTransfersOnJack, ReceiveBankAsksForEachProgramInTurnAtItsPace)
{
    run(MenuCommand::m_MIDI_Receive_Banks, 1);
    ASSERT_TRUE(M_REC::instance().isVisible());
    EXPECT_EQ(M_REC::instance().SType->text(), QStringLiteral("Receive Program Bank B"));
    M_REC::instance().StartCom->click();
    ASSERT_TRUE(waitFor(
        [&] {
            answerRequests();
            return !Program_Module::Receive_ON;
        },
        120000))
        << "received " << answered << " requests";
    EXPECT_FALSE(M_REC::instance().isVisible()) << "closed after the last program";

    const QList<QByteArray> heard = instrument->heard();
    const QList<qint64> at = instrument->heardAt();
    ASSERT_EQ(heard.size(), 128);
    for (int p = 0; p < 128; ++p) {
        EXPECT_EQ(heard[p], programRequest(1, p)) << p;
        EXPECT_EQ(Declaration_Module::ZUV_PROG[1][p]->GetData(), instrumentBlock(1, p)) << p;
    }
    // Each request waits for the answer to the one before, the request's gap
    // on the wire (50 ms) and the pause (10 ms + 1); the server's periods
    // blur single arrivals, not their average.
    for (int p = 1; p < 128; ++p)
        EXPECT_GE(at[p] - at[p - 1], 30) << p;
    EXPECT_GE((at[127] - at[0]) / 127, 60);
    EXPECT_EQ(Declaration_Module::ZUV_PROG[0][3]->GetData(), SimulatedInstrument::makeBlock(0, 3)) << "bank A untouched";
}

// After 30 programs of bank C, another device on the instrument's input sends
// a dump of C:128 that nobody asked for: the reception still asks for every
// program in turn and ends only with the instrument's own C:128.
TEST_F(BankTransfersOnJack, ADumpOfTheBankBeingReceivedThatWasNotAskedForDoesNotEndIt)
{
    run(MenuCommand::m_MIDI_Receive_Banks, 2);
    M_REC::instance().StartCom->click();
    bool straySent = false;
    ASSERT_TRUE(waitFor(
        [&] {
            answerRequests();
            if (!straySent && answered >= 30) {
                straySent = true;
                MH_Program stray;
                stray.SetData(SimulatedInstrument::makeBlock(9, 127));
                instrument->send(ZZZZZ::Format_MH_Program(stray, 2, 127));
            }
            return !Program_Module::Receive_ON;
        },
        120000))
        << "received " << answered << " requests";
    EXPECT_FALSE(M_REC::instance().isVisible());
    const QList<QByteArray> heard = instrument->heard();
    ASSERT_EQ(heard.size(), 128);
    for (int p = 0; p < 128; ++p) {
        EXPECT_EQ(heard[p], programRequest(2, p)) << p;
        EXPECT_EQ(Declaration_Module::ZUV_PROG[2][p]->GetData(), instrumentBlock(2, p)) << p;
    }
    EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty());
}

TEST_F(BankTransfersOnJack, ASilentInstrumentBringsTheQuestionAndCancelStopsAsking)
{
    run(MenuCommand::m_MIDI_Receive_Banks, 2);
    M_REC::instance().StartCom->click();
    ASSERT_TRUE(waitFor(
        [&] {
            silent = answered >= 3;
            answerRequests();
            return instrument->heard().size() >= 4;
        },
        10000));
    QString asked;
    TestEnvironment::dialogs().onModal([&](QDialog& box) {
        asked = static_cast<MesQ&>(box).Label->text();
        static_cast<MesQ&>(box).cmdOK[0]->click();
        return 0;
    });
    ASSERT_TRUE(waitFor([&] { return !asked.isEmpty(); }, 20000)) << "no question after the watchdog";
    EXPECT_EQ(asked, QStringLiteral("Data not received or received incomplete - request again?"));
    // The exchange is over once nothing is timed to ask again; what was sent
    // until then has arrived.
    ASSERT_TRUE(waitFor(
        [] {
            const BankReception& reception = BankReception::instance();
            return !reception.Timer1->isActive() && !reception.TimerREC->isActive();
        },
        20000))
        << "Cancel left a request or the watchdog armed";
    ASSERT_TRUE(instrument->heardAllSent());
    EXPECT_EQ(instrument->heard().size(), 4) << "Cancel asks nothing more";
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(Declaration_Module::ZUV_PROG[2][p]->GetData(), instrumentBlock(2, p)) << p;
    EXPECT_EQ(Declaration_Module::ZUV_PROG[2][3]->GetData(), SimulatedInstrument::makeBlock(2, 3))
        << "bank memory keeps what the instrument never sent";
    EXPECT_TRUE(M_REC::instance().isVisible()) << "stalled, not closed";
}

TEST_F(BankTransfersOnJack, TransmitAllBanksSendsEveryProgramOnceInOrder)
{
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    run(MenuCommand::TransmitBankAllBanks);
    ASSERT_TRUE(M_TRAN::exists());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Send All Banks to Zuvov?")});
    M_TRAN::instance().StartCom->click();
    ASSERT_TRUE(waitFor([] { return !M_TRAN::exists(); }, 90000)) << "still sending";
    waitFor([&] { return dumpsHeard().size() >= 384; }, 20000);

    const QList<QByteArray> dumps = dumpsHeard();
    ASSERT_EQ(dumps.size(), 384);
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < 128; ++p) {
            MH_Program program;
            program.SetData(SimulatedInstrument::makeBlock(b, p));
            ASSERT_EQ(dumps[b * 128 + p], ZZZZZ::Format_MH_Program(program, b, p)) << b << " " << p;
        }
}

TEST_F(BankTransfersOnJack, DraggedProgramsReachTheInstrumentAsTheirExactDumps)
{
    drag_Class_Prg drag;
    DragItem item;
    const auto dumpOf = [](const QByteArray& block, int bank, int program) {
        MH_Program p;
        p.SetData(block);
        return ZZZZZ::Format_MH_Program(p, bank, program);
    };
    // One program from bank A row 5 onto bank C row 20: the two are exchanged.
    ASSERT_TRUE(drag.drag_row_PRG({5}, item, DragText(DragSource::BankView), 0, 5));
    drag.Source_B(2, 20);
    EXPECT_EQ(drag.drop_toBanks(item.Text, 2, DragText(DragSource::BankView)), -1);
    ASSERT_TRUE(waitFor([&] { return dumpsHeard().size() >= 2; }, 20000));
    EXPECT_EQ(dumpsHeard(), (QList<QByteArray>{dumpOf(SimulatedInstrument::makeBlock(0, 5), 2, 20),
                                               dumpOf(SimulatedInstrument::makeBlock(2, 20), 0, 5)}));

    // Three library programs onto bank A row 126, answered Yes: slots 126 and 127.
    Library_Class& lib = *new_sup_module::PLIB;
    for (int i = 0; i < 3; ++i) {
        QByteArray record = SimulatedInstrument::makeBlock(7, i);
        lib.AddItem(record, 4);
    }
    ASSERT_TRUE(drag.drag_row_LIBLIST(item, {0, 1, 2}, 4, 0));
    drag.Source_B(0, 126);
    TestEnvironment::dialogs().answer(Dialogs::Yes);
    drag.drop_toBanks(item.Text, 0, DragText(DragSource::BankView));
    ASSERT_TRUE(waitFor([&] { return dumpsHeard().size() >= 4; }, 20000));
    ASSERT_TRUE(instrument->heardAllSent());
    const QList<QByteArray> dumps = dumpsHeard();
    ASSERT_EQ(dumps.size(), 4) << "the third program has no slot";
    EXPECT_EQ(dumps[2], dumpOf(lib.getItem(0, 4), 0, 126));
    EXPECT_EQ(dumps[3], dumpOf(lib.getItem(1, 4), 0, 127));
}

TEST_F(BankTransfersOnJack, AnInstrumentUnpluggedWhileABankGoesOutStopsItAndTheNextWriteFindsItBack)
{
    M_TRAN::instance().ShowMe(0);
    M_TRAN::instance().StartCom->click();
    ASSERT_TRUE(waitFor([&] { return dumpsHeard().size() >= 20; }, 20000));
    instrument->unplug();
    const int heard = int(dumpsHeard().size());
    ASSERT_TRUE(waitFor([] { return !messages().isEmpty(); }, 20000)) << "no word of the lost instrument";
    EXPECT_FALSE(M_TRAN::exists());
    ASSERT_EQ(messages().size(), 1);
    const QString told = messages().first();
    const QString start = QStringLiteral("The MIDI OUT PORT is not connected: the transmission stopped after ");
    ASSERT_TRUE(told.startsWith(start)) << told.toStdString();
    const int sent = told.mid(start.size()).section(QLatin1Char(' '), 0, 0).toInt();
    // No dump is counted that the instrument did not hear; of those it heard,
    // the ones that went out in the last quarter of a second before its port
    // was found gone may be left out.
    EXPECT_LE(sent, heard);
    EXPECT_GE(sent, heard - 8);
    EXPECT_TRUE(told.endsWith(QStringLiteral(" of 128 programs. Check connection."))) << told.toStdString();

    // Plugged in again under the same name: the next write reaches it.
    instrument.reset();
    instrument = std::make_unique<Instrument>();
    MH_Program program;
    program.SetData(instrumentBlock(0, 9));
    ZZZZZ::Send_Write_Program(program, 0, 9);
    ASSERT_TRUE(waitFor([&] { return dumpsHeard().size() == 1; }, 20000));
    EXPECT_EQ(dumpsHeard().first(), ZZZZZ::Format_MH_Program(program, 0, 9));
}
