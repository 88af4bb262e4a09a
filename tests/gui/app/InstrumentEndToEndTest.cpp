// The program against the simulated instrument, over the loopback MIDI service.

#include "support/LibrarianFixture.h"

#include "banks/BankLista_cont.h"
#include "banks/List_Box_Class.h"
#include "banks/M_REC.h"
#include "banks/M_TRAN.h"
#include "banks/PRBK_cont.h"
#include "banks/P_BANK.h"
#include "controls/KelLabel.h"
#include "controls/OnLineClass.h"
#include "core/banks/BankReception.h"
#include "core/banks/BankTransmission.h"
#include "core/banks/Bank_Module.h"
#include "core/banks/ProgramWriteQueue.h"
#include "core/globals/PGlobals_Module.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/midi/Program_Module.h"
#include "core/midi/Transmit_Support.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/midi/on_line_module.h"
#include "core/setup/ParameterDispatch.h"
#include "dialogs/MesQ.h"
#include "editor/EditX.h"
#include "setup/MIDI_IO.h"
#include "support/gui/Paints.h"
#include "support/gui/WhileModal.h"
#include "support/gui/WriteQueueAnswer.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimer>

// Runs the program's MIDI side against a SimulatedInstrument: a test starts an operation, lets
// traffic and timers run, then compares bank memory, the editor and the windows with the
// instrument's own state. The first argument of makeBlock tells where a block came from: 0 to 2
// are the banks as the program's memory starts out, higher numbers mark contents that a test adds.
// A copy that did not happen thus shows as a wrong number. Tests that hold time advance it
// themselves; the others wait on the event loop.
class EndToEnd : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        synth.connectProgram();
        // The reception state is static, so it is put back to idle here, whatever the test before
        // left in it.
        Program_Module::Receive_ON = false;
        MIDI_Module::Receive_TYPE = -1;
        // The instrument's bank B differs from what bank memory holds.
        for (int p = 0; p < 128; ++p)
            synth.banks[1][p] = SimulatedInstrument::makeBlock(5, p);
        synth.editBuffer = SimulatedInstrument::makeBlock(6, 1);
    }

    // The bytes are read at the moment of the call, so it belongs after deliver() or after the
    // wait that lets a change arrive.
    static QByteArray edit() { return Declaration_Module::EVL_EDIT->GetData(); }

    // Google Test builds a new fixture for each test, so the instrument's logs (sysex, nrpns,
    // programChanges) do not carry over and the counts in a test are its own.
    SimulatedInstrument synth;
};

TEST_F(EndToEnd, SelectingAProgramBringsTheInstrumentsVersionIntoTheEditor)
{
    Program_Module::SelectPrg(1, 20);
    // The instrument's answer has to be delivered before the checks. It then replaces the
    // program's own 1:20 with 5:20, in the editor and in bank memory alike.
    synth.deliver();
    EXPECT_EQ(synth.bankSelects, QList<int>{1});
    EXPECT_EQ(synth.programChanges, (QList<int>{20, 20, 20, 20}));
    EXPECT_EQ(edit(), SimulatedInstrument::makeBlock(5, 20));
    EXPECT_EQ(Declaration_Module::ZUV_PROG[1][20]->GetData(), SimulatedInstrument::makeBlock(5, 20));
    EXPECT_EQ(Program_Module::Cur_SPr, 20);
    EXPECT_TRUE(on_line_module::ON_LINE);
}

TEST_F(EndToEnd, ABankIsReceivedProgramByProgram)
{
    new_sup_module::Z08_RECEIVE_BANK(1);
    M_REC& receiver = M_REC::instance();
    EXPECT_EQ(receiver.SType->text(), QStringLiteral("Receive Program Bank B"));
    EXPECT_EQ(receiver.SSPanel1->text(), QStringLiteral("10 mS"));
    receiver.StartCom->click();
    // Receive_ON falls when the reception has ended. Waiting on it keeps the event loop running,
    // which the answers and the timers need.
    ASSERT_TRUE(QTest::qWaitFor([] { return !Program_Module::Receive_ON; }, 20000));
    for (int p = 0; p < 128; ++p)
        ASSERT_EQ(Declaration_Module::ZUV_PROG[1][p]->GetData(), SimulatedInstrument::makeBlock(5, p)) << p;
    ASSERT_EQ(synth.sysex.size(), 128);
    // The fifth byte of a request is the bank and the sixth the program, both counted from zero:
    // 01 7F asks for B:128, the last one.
    EXPECT_EQ(synth.sysex.last(), hex("F0 01 25 05 01 7F F7"));
    EXPECT_EQ(MIDI_Module::Receive_TYPE, 0);
    EXPECT_FALSE(BankReception::instance().TimerREC->isActive());

    // Opened for the next reception, the window shows nothing of this one.
    new_sup_module::Z08_RECEIVE_BANK(2);
    EXPECT_EQ(receiver.SType->text(), QStringLiteral("Receive Program Bank C"));
    EXPECT_EQ(receiver.PBar->value(), 0);
    EXPECT_EQ(receiver.Stat->text(), QStringLiteral(":"));
}

// Time is held: each request's 50 ms gap passes only when the test lets it.
TEST_F(EndToEnd, TheReceptionWindowShowsEachProgramWhileItsRequestsGapRuns)
{
    TestEnvironment::holdTime(true);
    new_sup_module::Z08_RECEIVE_BANK(1);
    M_REC& window = M_REC::instance();
    BankReception& reception = BankReception::instance();
    window.StartCom->click();
    // Round p = 0: the request ends in 01 00 F7, the bar goes to 1, and one pause, the gap, is
    // waiting. advance(50) ends it, and round 1 can then see its request. The order matters:
    // advancing before the bar is checked would no longer show that the answer is taken in during
    // the gap.
    for (int p = 0; p < 128; ++p) {
        SCOPED_TRACE(p);
        ASSERT_TRUE(QTest::qWaitFor([&] { return synth.sysex.size() == p + 1; }, 2000));
        EXPECT_EQ(synth.sysex.last(), hex("F0 01 25 05 01") + char(p) + char(0xF7));
        // The answer arrives, is stored and shown while the request's gap runs.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.PBar->value() == p + 1; }, 2000));
        EXPECT_EQ(Declaration_Module::ZUV_PROG[1][p]->GetData(), SimulatedInstrument::makeBlock(5, p));
        ASSERT_EQ(TestEnvironment::waiting(), 1);
        ASSERT_FALSE(reception.Timer1->isActive()) << "the pause before the next request starts after the gap";
        TestEnvironment::advance(50);
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return !Program_Module::Receive_ON; }, 2000));
    EXPECT_EQ(synth.sysex.size(), 128);
    // One gap of 50 ms per request, and none of them blocking: a blocking pause would stop the
    // event loop, and the answer could not be shown while the gap runs.
    EXPECT_EQ(pauses(), QList<int>(128, 50));
    EXPECT_TRUE(TestEnvironment::blockingPauses().isEmpty());
}

TEST_F(EndToEnd, ClosingTheReceptionWindowDuringAGapAsksForNothingMore)
{
    TestEnvironment::holdTime(true);
    new_sup_module::Z08_RECEIVE_BANK(1);
    M_REC& window = M_REC::instance();
    window.StartCom->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.PBar->value() == 1; }, 2000));
    // One answer is in and its gap is still pending when the window closes. advance(50) then
    // passes the point at which the second request would have followed.
    QTest::mouseClick(window.PushButton1, Qt::LeftButton);
    TestEnvironment::advance(50);
    // Ended: no timer of the reception runs and no pause waits, so no
    // request can follow however slow the machine.
    EXPECT_FALSE(BankReception::instance().Timer1->isActive());
    EXPECT_FALSE(BankReception::instance().TimerREC->isActive());
    EXPECT_EQ(TestEnvironment::waiting(), 0);
    // Gives anything still queued its chance to run, so that the count of one request is final.
    QCoreApplication::processEvents();
    EXPECT_EQ(synth.sysex.size(), 1);
    // Cut short, it says how far it came.
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The reception stopped after 1 of 128 programs.")});
}

// While bank C comes in, the instrument sends a dump of A:128 that nobody asked
// for: it is kept in its slot, but the reception goes on to C:128 and the
// window closes only then, with nothing to tell.
TEST_F(EndToEnd, ADumpOfAnotherBankDoesNotSteerTheReception)
{
    // Content 7 differs from the 2 that memory holds for bank C and from the 8 of the stray dump,
    // so the three cannot be confused below.
    for (int p = 0; p < 128; ++p)
        synth.banks[2][p] = SimulatedInstrument::makeBlock(7, p);
    TestEnvironment::holdTime(true);
    new_sup_module::Z08_RECEIVE_BANK(2);
    M_REC& window = M_REC::instance();
    window.StartCom->click();
    ASSERT_TRUE(advanceUntil([&] { return window.PBar->value() == 27; }));
    // Program 127 is the last of a bank. A reception that looked at the number and not at the bank
    // would take this dump for its end, with 27 programs in.
    synth.send(build::programDump(SimulatedInstrument::makeBlock(8, 127), 0x25, 0, 127));
    synth.deliver();
    EXPECT_TRUE(Program_Module::Receive_ON);
    EXPECT_EQ(window.PBar->value(), 27);
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            // Moves held time past the 50 ms gap at each poll. qWaitFor handles events between
            // polls, so the answers get in as well.
            TestEnvironment::advance(60);
            return !Program_Module::Receive_ON;
        },
        30000));
    for (int p = 0; p < 128; ++p)
        ASSERT_EQ(Declaration_Module::ZUV_PROG[2][p]->GetData(), SimulatedInstrument::makeBlock(7, p)) << p;
    EXPECT_EQ(Declaration_Module::ZUV_PROG[0][127]->GetData(), SimulatedInstrument::makeBlock(8, 127));
    // sysex logs what the instrument received. With 128 requests, the stray dump made the
    // reception neither skip one nor repeat one.
    EXPECT_EQ(synth.sysex.size(), 128);
    EXPECT_TRUE(messages().isEmpty());

    // All banks: a dump of a later bank than the one coming in steers nothing either.
    synth.sysex.clear();
    // The type is set directly and Show() opens the window. This time the stray dump is B:128
    // while bank A comes in. The bar still goes from 5 to 6, and the request on record is 00 05,
    // the sixth program of A. The total of 384 is three banks of 128.
    MIDI_Module::Receive_TYPE = BankReception::ALL_BANKS;
    BankReception::instance().Show();
    window.StartCom->click();
    ASSERT_TRUE(advanceUntil([&] { return window.PBar->value() == 5; }));
    synth.send(build::programDump(SimulatedInstrument::makeBlock(8, 127), 0x25, 1, 127));
    synth.deliver();
    ASSERT_TRUE(advanceUntil([&] { return window.PBar->value() == 6; }));
    EXPECT_EQ(synth.sysex.last(), hex("F0 01 25 05 00 05 F7"));
    QTest::mouseClick(window.PushButton1, Qt::LeftButton);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The reception stopped after 6 of 384 programs.")});
}

TEST_F(EndToEnd, AMissingProgramIsAskedForAgainWhenTheUserSaysSo)
{
    // Enters the reception near its end, without going through the window: request code 5, bank 1,
    // program 126, so two programs are left. The silent instrument leaves the first request
    // unanswered, and TimerREC runs until the question comes.
    Program_Module::Receive_ON = true;
    MIDI_Module::Receive_TYPE = 2;
    BankReception& receiver = BankReception::instance();
    synth.silent = true;
    receiver.Fire_Req(5, 1, 126);
    ASSERT_TRUE(QTest::qWaitFor([&] { return receiver.TimerREC->isActive(); }, 1000));
    // The handler is installed while TimerREC still runs, so that it is in place when the box
    // opens.
    TestEnvironment::dialogs().onModal([&](QDialog& box) {
        EXPECT_EQ(static_cast<MesQ&>(box).Label->text(),
                  QStringLiteral("Data not received or received incomplete - request again?"));
        // The instrument has to answer again before the click, or the repeated request would go
        // unanswered too.
        synth.silent = false;
        static_cast<MesQ&>(box).cmdOK[1]->click();
        return 1;
    });
    ASSERT_TRUE(QTest::qWaitFor([] { return !Program_Module::Receive_ON; }, 5000));
    EXPECT_EQ(Declaration_Module::ZUV_PROG[1][127]->GetData(), SimulatedInstrument::makeBlock(5, 127));
    // 7E is program 126: asked for once in vain and once more after the question. That 127 arrived
    // as well shows that the reception went on from there.
    EXPECT_EQ(synth.sysex.count(hex("F0 01 25 05 01 7E F7")), 2);
}

TEST_F(EndToEnd, AnEditBufferAskedForTheLibraryLandsThere)
{
    librarian::newLibrary();
    Transmit_Support::req_DUMP_toLIB();
    // The request itself takes the program off line and the answer brings it back, so the flag is
    // checked on both sides of deliver().
    EXPECT_FALSE(on_line_module::ON_LINE);
    synth.deliver();
    EXPECT_EQ(edit(), synth.editBuffer);
    // Byte 117 of the dump picks the entry of DATAS that takes it, so the expected place is read
    // from the instrument's own block.
    const long long category = synth.editBuffer.at(117);
    EXPECT_EQ(new_sup_module::PLIB->DATAS[category], synth.editBuffer);
    EXPECT_TRUE(on_line_module::ON_LINE);
    ASSERT_TRUE(QTest::qWaitFor([] { return !EditX::instance().TimerONLINE->isActive(); }, 2000));
    EXPECT_EQ(OnLineClass::Text(), QStringLiteral("ON-LINE"));
    // Runs the time-out action of the request by hand. With the answer already in, it must not
    // complain.
    Transmit_Support::TimerED_Action();
    EXPECT_TRUE(messages().isEmpty()) << "the answer came: nothing to complain about";
}

TEST_F(EndToEnd, ASilentInstrumentShowsOffLineAndTheRequestGivesUp)
{
    synth.silent = true;
    Transmit_Support::req_DUMP_toCOPY();
    synth.deliver();
    // No answer comes, so TimerED runs until the request gives up. By then there must be one
    // message, the label must read OFF-LINE and WRITE_ADD_toCOPY must be false again.
    ASSERT_TRUE(QTest::qWaitFor([] { return !Transmit_Support::TimerED()->isActive(); }, 3000));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Check connection.")});
    EXPECT_EQ(OnLineClass::Text(), QStringLiteral("OFF-LINE"));
    EXPECT_FALSE(Transmit_Support::WRITE_ADD_toCOPY);
}

TEST_F(EndToEnd, TheDeviceInquiryAndTheGlobalsComeBackFromTheInstrument)
{
    MIDI_Module::Poll();
    synth.deliver();
    EXPECT_EQ(MIDI_IO::instance().StatC->text(),
              QStringLiteral(" ZOR - Vazur Avizoru - Main Software version: 4.1 Voice Software version: 1.3"));

    ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_GLOBALS, 0, 0);
    synth.deliver();
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(PGlobals_Module::MAIN_PAR[k], synth.globals[k]) << k;
}

TEST_F(EndToEnd, AKnobTurnedOnTheInstrumentReachesTheEditBuffer)
{
    // Two changes in a row: both must reach the edit buffer, while the status line shows the later
    // one, 131. nrpns logs what the instrument receives, so a change sent back to it would show
    // there.
    synth.sendNrpn(130, 99);
    synth.sendNrpn(131, 7);
    synth.deliver();
    ASSERT_TRUE(QTest::qWaitFor([] { return !ParameterDispatch::instance().PArMIDITimer->isActive(); }, 1000));
    EXPECT_EQ(edit().at(130), 99);
    EXPECT_EQ(edit().at(131), 7);
    EXPECT_EQ(EditX::instance().StatLab->Caption(), QStringLiteral("Rec. NRPN Index: 131 Val: 7"));
    EXPECT_TRUE(synth.nrpns.isEmpty()) << "nothing is echoed";
}

TEST_F(EndToEnd, WritesEditsAndParameterChangesReachTheInstrument)
{
    MH_Program program;
    program.SetData(SimulatedInstrument::makeBlock(8, 8));
    ZZZZZ::Send_Write_Program(program, 2, 5);
    // The whole program goes before the single parameter: the other way round, it would overwrite
    // byte 40.
    ZZZZZ::Send_Edit_Program(program, true);
    MIDI_Module::Send_NRPN(40, 300);
    EXPECT_EQ(synth.banks[2][5], program.GetData());
    EXPECT_EQ(synth.nrpns, (QList<QPair<long long, long long>>{{40, 300}}));
    QByteArray expected = program.GetData();
    // A byte of the buffer keeps the low 8 bits, so 300 becomes 44, while nrpns keeps the full
    // 300.
    expected[40] = char(300 & 0xFF);
    EXPECT_EQ(synth.editBuffer, expected);
}

TEST_F(EndToEnd, ATransmittedBankReplacesTheInstrumentsBank)
{
    M_TRAN::instance().ShowMe(1);
    M_TRAN::instance().StartCom_Click();
    // The window goes away when the transmission ends, so its absence is the sign to look at the
    // result. The instrument's blocks of content 5 must by then have become the program's blocks
    // of content 1.
    ASSERT_TRUE(QTest::qWaitFor([] { return !M_TRAN::exists(); }, 10000));
    for (int p = 0; p < 128; ++p)
        ASSERT_EQ(synth.banks[1][p], SimulatedInstrument::makeBlock(1, p)) << p;
}

// The instrument stops answering after 50 programs, or is unplugged: bank
// memory holds 50 new programs and 78 old ones, and the bank lists show them.
TEST_F(EndToEnd, AReceptionCutShortShowsInTheBankListsWhatCameIn)
{
    struct Case {
        const char* what;
        bool unplugged;
    };
    P_BANK& manager = P_BANK::instance();
    manager.showBank();
    manager.show();
    // A window that is not exposed is not painted, and the test counts paints.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&manager));
    // The second case starts from what the first one left, so messages, silence and bank memory
    // are put back first. Otherwise the 50 new programs would already be in memory and the list
    // would have no change to show.
    for (const Case c : {Case{"silent", false}, Case{"unplugged", true}}) {
        SCOPED_TRACE(c.what);
        TestEnvironment::dialogs().clear();
        synth.silent = false;
        for (int p = 0; p < 128; ++p)
            Declaration_Module::ZUV_PROG[1][p]->SetData(SimulatedInstrument::makeBlock(1, p));
        // The list shows bank memory as the case starts (a list repaints only
        // when its rows changed from what it shows).
        Bank_Module::Display_Banks();
        // Lets the repaint caused by Display_Banks happen before the counting begins.
        QTest::qWait(20);
        Paints paints(manager.PRX->BankHolder->pGrid(1));
        TestEnvironment::holdTime(true);
        new_sup_module::Z08_RECEIVE_BANK(1);
        M_REC& window = M_REC::instance();
        window.StartCom->click();
        // The bar reaches p + 1 when program p is in, and advance(50) ends its gap. The loop
        // leaves with 50 programs stored and the last gap over, so what is due next is the 51st,
        // which does not come.
        for (int p = 0; p < 50; ++p) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.PBar->value() == p + 1; }, 2000)) << p;
            TestEnvironment::advance(50);
        }
        QString asked;
        if (c.unplugged) {
            unplug();
        } else {
            synth.silent = true;
            TestEnvironment::dialogs().onModal([&](QDialog& box) {
                asked = static_cast<MesQ&>(box).Label->text();
                static_cast<MesQ&>(box).cmdOK[0]->click(); // Cancel
                return 0;
            });
        }
        // Zeroed so that paints made while the 50 programs came in do not count: the one looked
        // for follows the stop.
        paints.count = 0;
        // The cases end differently: a silent instrument brings the question, which the handler
        // cancels, and a missing port brings a message. Either one ends the wait.
        ASSERT_TRUE(advanceUntil([&] { return !asked.isEmpty() || !messages().isEmpty(); }));
        if (c.unplugged)
            EXPECT_EQ(messages(), QStringList{QStringLiteral(
                                      "The MIDI OUT PORT is not connected: the reception stopped after 50 programs. "
                                      "Check connection.")});
        else
            EXPECT_EQ(asked, QStringLiteral("Data not received or received incomplete - request again?"));
        for (int p = 0; p < 128; ++p)
            ASSERT_EQ(Declaration_Module::ZUV_PROG[1][p]->GetData(), SimulatedInstrument::makeBlock(p < 50 ? 5 : 1, p))
                << p;
        EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }, 5000))
            << "the bank list shows what bank memory holds";
        EXPECT_TRUE(window.isVisible()) << "stalled, not closed";
        // The window stays open after a stall, so the test closes it and lets time go, and the
        // next case starts as this one did.
        window.close();
        TestEnvironment::holdTime(false);
    }
}

TEST_F(EndToEnd, AnInstrumentThatNeverAnswersBringsTheQuestionAfterStart)
{
    synth.silent = true;
    new_sup_module::Z08_RECEIVE_BANK(0);
    QString asked;
    // The handler is installed before the click, so it is there when the question opens. It notes
    // the text and cancels.
    TestEnvironment::dialogs().onModal([&](QDialog& box) {
        asked = static_cast<MesQ&>(box).Label->text();
        static_cast<MesQ&>(box).cmdOK[0]->click();
        return 0;
    });
    M_REC::instance().StartCom->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }, 3000)) << "no question about the first request";
    EXPECT_EQ(asked, QStringLiteral("Data not received or received incomplete - request again?"));
    // A silent instrument still logs what it gets. A single entry, for A:1, means that the cancel
    // was not followed by a second request.
    EXPECT_EQ(synth.sysex, QList<QByteArray>{hex("F0 01 25 05 00 00 F7")});
}

TEST_F(EndToEnd, AnInstrumentUnpluggedInTheMiddleOfATransmissionStopsItAndItSaysHowFarItCame)
{
    TestEnvironment::holdTime(true);
    M_TRAN::instance().ShowMe(1);
    M_TRAN::instance().StartCom->click();
    // One dump goes out per gap: after p = 49 the instrument has 50 of them, the number the
    // message must tell.
    for (int p = 0; p < 50; ++p) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return synth.sysex.size() == p + 1; }, 2000)) << p;
        TestEnvironment::advance(50);
    }
    unplug();
    ASSERT_TRUE(advanceUntil([] { return !messages().isEmpty(); }));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The MIDI OUT PORT is not connected: the transmission stopped "
                                                     "after 50 of 128 programs. Check connection.")});
    EXPECT_FALSE(M_TRAN::exists());
    // sent() is the record of the MIDI service, sysex that of the instrument. Comparing the
    // service's record across another 1000 ms would also reveal a message sent after the
    // instrument has gone.
    const qsizetype sent = TestEnvironment::midi().sent().size();
    TestEnvironment::advance(1000);
    EXPECT_FALSE(BankTransmission::instance().TimerSend->isActive());
    EXPECT_EQ(TestEnvironment::waiting(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(TestEnvironment::midi().sent().size(), sent) << "nothing more is tried";
    EXPECT_EQ(synth.sysex.size(), 50);
}

// The instrument unplugged and plugged in again at once, between two dumps:
// its ports are back under their names, but the program's output is no longer
// connected to them. Counts told and programs stored are what it received.
TEST_F(EndToEnd, AfterTheInstrumentCameBackUnconnectedTransfersCountOnlyWhatItReceived)
{
    auto replug = [] {
        unplug();
        TestEnvironment::midi().addDestination(SimulatedInstrument::INPUT);
        TestEnvironment::midi().addSource(SimulatedInstrument::OUTPUT);
    };
    TestEnvironment::holdTime(true);
    M_TRAN::instance().ShowMe(1);
    M_TRAN::instance().StartCom->click();
    for (int p = 0; p < 31; ++p) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return synth.sysex.size() == p + 1; }, 2000)) << p;
        TestEnvironment::advance(50);
    }
    replug();
    ASSERT_TRUE(advanceUntil([] { return !messages().isEmpty(); }));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The MIDI OUT PORT is not connected: the transmission stopped "
                                                     "after 31 of 128 programs. Check connection.")});
    EXPECT_EQ(synth.sysex.size(), 31);

    // The write queue, once the output is connected to the instrument again.
    TestEnvironment::dialogs().clear();
    // Plugging in again does not restore the connection, so it is made by hand. The log is then
    // emptied, so that the 5 dumps counted later are those of the queue.
    ASSERT_TRUE(MIDI_OSX_Module::outport->ConnectDestination(MIDI_OSX_Module::currentDest));
    synth.sysex.clear();
    ProgramWriteQueue& queue = ProgramWriteQueue::instance();
    queue.Begin(QStringLiteral("Write/Replace Programs: "), QStringLiteral("in the Bank?"));
    // The first 38 programs of bank C go to A:1 to A:38. Content 2 over content 0 tells afterwards
    // which slots were stored.
    for (int k = 0; k < 38; ++k)
        queue.Queue(*Declaration_Module::ZUV_PROG[2][k], 0, k);
    // Run() does not return while its window is open, so the steps are handed to WhileModal and
    // started beforehand. done() afterwards proves that they were carried out.
    WhileModal script;
    script.then("the write queue's window", [] { return WinPrgSend::current() && WinPrgSend::current()->isVisible(); },
                [&] {
                    WinPrgSend::current()->PushOK->click();
                    // Time is still held, so the queue moves on as the script advances it. Steps
                    // of 10 ms let the script cut in as soon as the fifth dump is there.
                    while (synth.sysex.size() < 5)
                        TestEnvironment::advance(10);
                    replug();
                    // current() is asked anew at each step because the window can go away in the
                    // middle. 100 steps of 10 ms limit the wait to one second of held time.
                    for (int k = 0; k < 100 && WinPrgSend::current() && WinPrgSend::current()->isVisible(); ++k)
                        TestEnvironment::advance(10);
                });
    script.start();
    queue.Run();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The MIDI OUT PORT is not connected: the write stopped after 5 "
                                                     "of 38 programs, and only those are stored in the bank. "
                                                     "Check connection.")});
    EXPECT_EQ(synth.sysex.size(), 5);
    // k = 4 is the last slot written and holds 2:4, while k = 5 still holds 0:5. Bank memory
    // follows what the instrument received, not what was queued.
    for (int k = 0; k < 38; ++k)
        ASSERT_EQ(Declaration_Module::ZUV_PROG[0][k]->GetData(),
                  k < 5 ? SimulatedInstrument::makeBlock(2, k) : SimulatedInstrument::makeBlock(0, k))
            << k;
}

// No MIDI OUT PORT chosen: receiving, sending a bank and writing programs each
// say that nothing reached the instrument.
TEST_F(EndToEnd, WithoutAnOutputPortReceiveSendAndWriteSaySo)
{
    // -1 stands for no port, and the call after it applies the choice.
    MIDI_Module::MIDI_OUT_NUMBER = -1;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();

    new_sup_module::Z08_RECEIVE_BANK(1);
    M_REC::instance().StartCom->click();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The MIDI OUT PORT is not connected: no program could be "
                                                     "requested. Check connection.")});
    // The reception window stays open after the message, so it is closed here. The transmission
    // window below goes away by itself, which the wait on exists() relies on.
    M_REC::instance().close();

    TestEnvironment::dialogs().clear();
    M_TRAN::instance().ShowMe(0);
    M_TRAN::instance().StartCom->click();
    ASSERT_TRUE(QTest::qWaitFor([] { return !M_TRAN::exists(); }, 2000));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The MIDI OUT PORT is not connected: no program was sent. "
                                                     "Check connection.")});

    TestEnvironment::dialogs().clear();
    ProgramWriteQueue& queue = ProgramWriteQueue::instance();
    queue.Begin(QStringLiteral("Write/Replace Programs: "), QStringLiteral("in the Bank?"));
    for (int k = 0; k < 2; ++k)
        queue.Queue(*Declaration_Module::ZUV_PROG[2][k], 0, k);
    WhileModal script;
    QStringList asked;
    // The answers are arranged before Run(), which blocks while its window is open.
    answerWriteQueue(script, true, asked);
    script.start();
    queue.Run();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The MIDI OUT PORT is not connected: no program was written. "
                                                     "Check connection.")});
    // A:1 keeps its old content: queuing a program does not store it, and neither does an attempt
    // that failed.
    EXPECT_EQ(Declaration_Module::ZUV_PROG[0][0]->GetData(), SimulatedInstrument::makeBlock(0, 0)) << "nothing stored";
    EXPECT_TRUE(synth.sysex.isEmpty());
}
