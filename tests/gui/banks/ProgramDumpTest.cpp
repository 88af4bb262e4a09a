/*
 * Feeds the program and edit-buffer dumps of a simulated instrument to the receiving code and
 * looks at what they change: the edit buffer, bank memory, the current program, the boxes shown
 * and the messages sent back. Some tests inject packets at the MIDI input, others call
 * SysexFilter, and others hand a whole message straight to Sound_Dump or Panel_Dump, which leaves
 * out the steps before. Bulk reception also needs a pending request in BankReception that matches
 * the dump. Much of the state is static and shared, so tests set what they depend on. The last
 * tests go the other way, from a program in memory to the instrument.
 */
#include "support/LibrarianFixture.h"

#include "app/GuiViews.h"
#include "banks/BankLista_cont.h"
#include "banks/List_Box_Class.h"
#include "banks/M_REC.h"
#include "banks/PRBK_cont.h"
#include "banks/P_BANK.h"
#include "banks/writesnd.h"
#include "controls/KelLabel.h"
#include "core/banks/BankReception.h"
#include "core/base/BankReceptionView.h"
#include "core/base/QuestionBoxView.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Program_Module.h"
#include "core/midi/Transmit_Support.h"
#include "core/midi/ZOR_MIDI_Module.h"
#include "core/midi/ZOR_Zip.h"
#include "core/midi/on_line_module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/phantom/PhantomClass.h"
#include "phantom/PhantomLists.h"
#include "phantom/Phantom_control.h"
#include "dialogs/MesQ.h"
#include "editor/EditX.h"
#include "library/LIBWIN.h"
#include "banks/ListBox_Prog_Class.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class ProgramDumps : public LibrarianFixture {
protected:
    void SetUp() override
    {
        LibrarianFixture::SetUp();
        // Both settings are static and the bulk tests change them. With reception on, a program
        // dump fills its slot and leaves the edit buffer alone, which would upset the tests of
        // single dumps.
        Program_Module::Receive_ON = false;
        MIDI_Module::Receive_TYPE = -1;
    }

    // The tests count on bank memory starting with makeBlock(bank, program) in a slot. A slot that
    // still equals that block was not written, and dumps carry a block made from other numbers.
    static QByteArray slot(int bank, int program) { return Declaration_Module::ZUV_PROG[bank][program]->GetData(); }
    static QByteArray edit() { return Declaration_Module::EVL_EDIT->GetData(); }
    // The reception's pending request: only its answer moves the reception on.
    static void asked(long long bank, long long program)
    {
        BankReception& reception = BankReception::instance();
        // The fields are set directly instead of through a request, so nothing is sent and no
        // timer is started by it.
        reception.FireReq = ZOR_MIDI_Module::REQ_PROGRAM;
        reception.FireHH = bank;
        reception.FireLL = program;
    }
};

TEST_F(ProgramDumps, SelectingAProgramSelectsItOnTheInstrumentAndAsksForIt)
{
    P_BANK::instance().show();
    auto* banks = P_BANK::instance().PRX->BankHolder;
    // A row is selected in bank 0 first, so that the move to bank 1 has something to clear there.
    banks->pGrid(0)->setListindex(3);
    Program_Module::SelectPrg(1, 5);
    // The program change goes out twice, before and after the request for the program.
    EXPECT_EQ(sent(), (QList<QByteArray>{hex("B0 20 01"), hex("C0 05 05"), hex("F0 01 25 05 01 05 F7"),
                                         hex("C0 05 05")}));
    EXPECT_EQ(EditX::instance().StatLab->Caption(), QStringLiteral("Trn Prg Chng No. 5"));
    EXPECT_EQ(Program_Module::Cur_SBn, 1);
    EXPECT_EQ(Program_Module::Cur_SPr, 5);
    EXPECT_EQ(banks->pGrid(0)->ListIndex(), -1);
    EXPECT_EQ(banks->pGrid(1)->ListIndex(), 5);
    EXPECT_EQ(P_BANK::instance().LIBW->PrgGrid->ListIndex(), 5);

    TestEnvironment::midi().clearSent();
    // The program number is refused before the bank is touched: bank 0 exists, yet the current
    // bank stays 1.
    Program_Module::SelectPrg(0, -1);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(Program_Module::Cur_SBn, 1);
}

TEST_F(ProgramDumps, DumpsAreBuiltFromTheHeaderAndThePackedBlock)
{
    MH_Program zero;
    zero.SetData(QByteArray(256, '\0'));
    // 256 bytes of eight bits need 293 bytes of seven, because 2048 / 7 is 292.6 rounded up. With
    // six header bytes and the closing F7 the dump is 300 bytes long. The edit dump has no bank
    // and program and is 298.
    EXPECT_EQ(ZZZZZ::Format_MH_Program(zero, 2, 127), hex("F0 01 25 02 02 7F") + QByteArray(293, '\0') + hex("F7"));
    MH_Program program;
    program.SetData(SimulatedInstrument::makeBlock(1, 2));
    EXPECT_EQ(ZZZZZ::Format_MH_Program_Edit(program), build::editDump(program.GetData()));
}

TEST_F(ProgramDumps, AReceivedProgramBecomesTheEditBufferAndItsBankSlot)
{
    const QByteArray block = SimulatedInstrument::makeBlock(2, 77);
    MIDI_Module::SysexFilter(build::programDump(block, 0x25, 1, 9));
    EXPECT_EQ(Program_Module::Cur_SBn, 1);
    EXPECT_EQ(Program_Module::Cur_SPr, 9);
    EXPECT_EQ(edit(), block);
    EXPECT_EQ(slot(1, 9), block);
    (*Declaration_Module::EVL_EDIT->Data)[0] = 'x';
    EXPECT_EQ(slot(1, 9), block) << "edit buffer and bank memory hold separate copies";
}

TEST_F(ProgramDumps, ACutDumpIsNotStoredWhateverFollowsItAndClockBytesInsideAreNoHarm)
{
    const QByteArray first = build::programDump(SimulatedInstrument::makeBlock(2, 77), 0x25, 1, 9);
    const QByteArray second = build::programDump(SimulatedInstrument::makeBlock(2, 78), 0x25, 1, 10);
    // The first dump breaks off; a controller and the tail of the second make it 300 bytes long.
    for (const QByteArray& p : {first.left(200), hex("B0 07 64"), second.mid(200)})
        MIDI_Module::SysexFilter(p);
    // The same pieces in one packet: 200 + 3 + 97 bytes make exactly the length of a good dump, so
    // length alone cannot tell that a note message sits inside.
    MIDI_Module::SysexFilter(first.left(200) + hex("90 3C 40") + second.mid(203));
    EXPECT_EQ(slot(1, 9), SimulatedInstrument::makeBlock(1, 9));
    EXPECT_EQ(slot(1, 10), SimulatedInstrument::makeBlock(1, 10));

    // Timing clock may come between any two bytes: the dump is taken without it.
    QByteArray clocked = first;
    clocked.insert(100, char(0xF8));
    // One clock byte lies inside the first piece, at position 100, and another comes as a packet
    // of its own between the two pieces.
    MIDI_Module::SysexFilter(clocked.left(150));
    MIDI_Module::SysexFilter(hex("F8"));
    MIDI_Module::SysexFilter(clocked.mid(150));
    EXPECT_EQ(slot(1, 9), SimulatedInstrument::makeBlock(2, 77));
}

// Another maker's program or edit-buffer dump of the same shape, arriving at
// the synthesizer input, is not taken for one of this instrument's.
TEST_F(ProgramDumps, AnotherMakersDumpsAreNotStored)
{
    SimulatedInstrument synth;
    synth.connectProgram();
    const QByteArray before = edit();
    QByteArray program = build::programDump(SimulatedInstrument::makeBlock(2, 77), 0x25, 0, 49);
    // The second byte of a system-exclusive message is the maker's id. The rest stays as it was,
    // so nothing else can be the reason for the refusal.
    program[1] = char(0x41);
    QByteArray panel = build::editDump(SimulatedInstrument::makeBlock(2, 78));
    panel[1] = char(0x41);
    synth.send(program);
    synth.send(panel);
    // send only queues the messages; they reach the receiving code here.
    synth.deliver();
    EXPECT_EQ(slot(0, 49), SimulatedInstrument::makeBlock(0, 49));
    EXPECT_EQ(edit(), before);
    EXPECT_EQ(Program_Module::Cur_SPr, 0);

    // The same dumps with this maker's id are taken.
    program[1] = char(0x01);
    synth.send(program);
    synth.deliver();
    EXPECT_EQ(slot(0, 49), SimulatedInstrument::makeBlock(2, 77));
}

// A sequencer's clock and active sensing come between any two bytes, at the
// start of a packet too: the dump around them is stored as if they were not there.
TEST_F(ProgramDumps, RealTimeBytesAnywhereInThePacketsLeaveTheDumpWhole)
{
    SimulatedInstrument synth;
    synth.connectProgram();
    const QByteArray dump = build::programDump(SimulatedInstrument::makeBlock(2, 77), 0x25, 1, 9);
    struct Case {
        const char* name;
        QList<QByteArray> packets;
    };
    const Case cases[] = {
        {"split just before a clock byte", {dump.left(150), hex("F8") + dump.mid(150)}},
        {"a packet that begins with active sensing", {hex("FE") + dump}},
        {"clock before, inside and after", {hex("F8") + dump.left(10) + hex("F8") + dump.mid(10, 100),
                                            hex("FE F8") + dump.mid(110) + hex("F8")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slot gets its first contents back before each case, or the success of one case would
        // hide the failure of the next.
        Declaration_Module::ZUV_PROG[1][9]->SetData(SimulatedInstrument::makeBlock(1, 9));
        // The packets are injected one by one, since where they are split is what the cases differ
        // in.
        for (const QByteArray& p : c.packets)
            TestEnvironment::midi().inject(SimulatedInstrument::OUTPUT, p);
        TestEnvironment::midi().deliverPending();
        EXPECT_EQ(slot(1, 9), SimulatedInstrument::makeBlock(2, 77));
    }
    // A program change behind a clock byte is taken too.
    TestEnvironment::midi().inject(SimulatedInstrument::OUTPUT, hex("F8 C0 05"));
    TestEnvironment::midi().deliverPending();
    EXPECT_EQ(Program_Module::Cur_SPr, 5);
}

// A system-exclusive message that never ends holds no more memory than the
// longest message the instrument sends; the dump after it is taken as usual.
TEST_F(ProgramDumps, AnEndlessMessageHoldsNoMoreThanTheLongestTheInstrumentSends)
{
    SimulatedInstrument synth;
    synth.connectProgram();
    TestEnvironment::midi().inject(SimulatedInstrument::OUTPUT, hex("F0 01 25 02"));
    qsizetype held = 0;
    for (int k = 0; k < 400; ++k) {
        // 0x11 is a plain data byte, so the message neither ends nor is broken off. The 400
        // packets add up to 102,400 bytes.
        TestEnvironment::midi().inject(SimulatedInstrument::OUTPUT, QByteArray(256, '\x11'));
        synth.deliver();
        // Capacity is measured and not size, because a cleared array can still hold its memory.
        // The largest value of all rounds counts.
        held = std::max(held, MIDI_Module::sMIDIMes.capacity());
    }
    EXPECT_LE(held, 2048) << "about the longest message, not what was sent";
    EXPECT_TRUE(MIDI_Module::sMIDIMes.isEmpty());
    // The F0 of a new message starts collecting afresh after the endless one was dropped.
    synth.send(build::programDump(SimulatedInstrument::makeBlock(2, 77), 0x25, 1, 9));
    synth.deliver();
    EXPECT_EQ(slot(1, 9), SimulatedInstrument::makeBlock(2, 77));
}

// The instrument's longest message is a program dump of 300 bytes: one of
// 1,000 bytes is still handed on (a program dump's header sets the program
// on line, whatever follows), one of 1,100 bytes or of 2 KB is dropped, in
// one packet or in many.
TEST_F(ProgramDumps, AMessageOfAThousandBytesIsTakenAndLongerOnesAreDropped)
{
    SimulatedInstrument synth;
    synth.connectProgram();
    struct Case {
        int bytes;
        bool taken;
    };
    for (const Case c : {Case{1000, true}, Case{1100, false}, Case{2048, false}})
        for (const int slice : {0, 256}) {
            SCOPED_TRACE(std::to_string(c.bytes) + (slice ? " bytes in packets of 256" : " bytes in one packet"));
            // Cleared for each run, because a message that is handed on sets it again. That makes
            // it the sign of whether the message was taken.
            on_line_module::ON_LINE = false;
            // Four header bytes, the filling and the closing F7 add up to the case's number of
            // bytes.
            const QByteArray message = hex("F0 01 25 02") + QByteArray(c.bytes - 5, '\x11') + hex("F7");
            // A slice of 0 stands for one packet: the step is then the whole length, and a length
            // of -1 makes mid take everything.
            for (qsizetype at = 0; at < message.size(); at += slice ? slice : message.size())
                TestEnvironment::midi().inject(SimulatedInstrument::OUTPUT, message.mid(at, slice ? slice : -1));
            TestEnvironment::midi().deliverPending();
            EXPECT_EQ(on_line_module::ON_LINE, c.taken);
            EXPECT_TRUE(MIDI_Module::sMIDIMes.isEmpty());
        }
}

TEST_F(ProgramDumps, MalformedProgramDumpsChangeNothing)
{
    const QByteArray before = edit();
    QByteArray tooLong = build::programDump(SimulatedInstrument::makeBlock(0, 9), 0x25, 0, 1);
    tooLong.insert(10, char(0));
    // Of the right length, but pieces of two messages around a status byte.
    QByteArray joined = build::programDump(SimulatedInstrument::makeBlock(0, 9), 0x25, 0, 1);
    joined[150] = char(0x90);
    // In turn: one byte short, one byte too long, bank 3 where the last is 2, program 128 where
    // the last is 127, and a status byte among the data. Sound_Dump is called directly, so it has
    // to refuse them by itself.
    for (const QByteArray& m : {tooLong.left(299), tooLong, build::programDump(QByteArray(256, 'z'), 0x25, 3, 0),
                                build::programDump(QByteArray(256, 'z'), 0x25, 0, 0x80), joined})
        Program_Module::Sound_Dump(m);
    EXPECT_EQ(edit(), before);
    EXPECT_EQ(Program_Module::Cur_SBn, 0);
    EXPECT_EQ(slot(0, 0), SimulatedInstrument::makeBlock(0, 0));
    EXPECT_TRUE(messages().isEmpty());

    // One byte short of the 298 of a whole edit dump.
    Program_Module::Panel_Dump(build::editDump(QByteArray(256, 'z')).left(297));
    EXPECT_EQ(edit(), before);
    QByteArray joinedEdit = build::editDump(QByteArray(256, 'z'));
    // Clock bytes are taken out of the stream before a dump gets this far. One still inside at
    // this point makes the message malformed.
    joinedEdit[200] = char(0xF8);
    Program_Module::Panel_Dump(joinedEdit);
    EXPECT_EQ(edit(), before);
    Program_Module::Panel_Dump(hex("F0 01 25 03 01 02 03 04 05 F7"));
    // The box for a short dump is opened from the event loop and not inside Panel_Dump, so its
    // message can be read only after waiting.
    ASSERT_TRUE(QTest::qWaitFor([] { return !Program_Module::ShortDumpsWaiting(); }));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( 10) F0 1 25 3 1 2 3 4 5 F7")});
}

TEST_F(ProgramDumps, ShortDumpsArrivingWhileTheirBoxIsOpenAreNotStackedOverIt)
{
    SimulatedInstrument synth;
    synth.connectProgram();
    // While the first box waits for the user, the instrument sends 49 more,
    // both kinds, and they arrive through the box's event loop.
    TestEnvironment::dialogs().whileAsking([&] {
        // The dumps alternate between the two headers, so both kinds arrive while the box is open.
        for (int k = 0; k < 49; ++k)
            synth.send(k % 2 ? hex("F0 01 25 03 0B F7") : hex("F0 01 25 02 0C F7"));
        synth.deliver();
    });
    synth.send(hex("F0 01 25 03 0A F7"));
    synth.deliver();
    ASSERT_TRUE(QTest::qWaitFor([] { return messages().size() == 1 && !Program_Module::ShortDumpsWaiting(); }));
    // The 49 that came meanwhile are neither shown nor counted. The text has no line about more
    // dumps, unlike that of a burst arriving before its box opens.
    EXPECT_EQ(messages()[0], QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( 6) F0 1 25 3 A F7"));

    // Once it is closed, the next one is shown again.
    synth.send(hex("F0 01 25 02 0D F7"));
    synth.deliver();
    ASSERT_TRUE(QTest::qWaitFor([] { return !Program_Module::ShortDumpsWaiting(); }));
    ASSERT_EQ(messages().size(), 2);
    EXPECT_EQ(messages()[1], QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( 6) F0 1 25 2 D F7"));
}

// A burst of short dumps is told in one box that counts them, however the
// packets split it; a dump arriving after that box is told in a box of its own.
TEST_F(ProgramDumps, ABurstOfShortDumpsIsToldInOneBoxWhateverThePackets)
{
    SimulatedInstrument synth;
    synth.connectProgram();
    QByteArray burst;
    for (int k = 0; k < 50; ++k)
        burst += k % 2 ? hex("F0 01 25 03 0B F7") : hex("F0 01 25 02 0C F7");
    // The box shows the first dump in full and counts the other 49. Bytes are written in
    // hexadecimal without leading zeros.
    const QString told = QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( 6) F0 1 25 2 C F7\n\n49 more "
                                        "short dumps came with it.");
    struct Case {
        const char* name;
        QList<QByteArray> packets;
    };
    QList<QByteArray> onePerPacket;
    for (int k = 0; k < 50; ++k)
        onePerPacket << burst.mid(6 * k, 6);
    QList<QByteArray> splitAnywhere;
    // Dumps are 6 bytes long and packets 7, so each packet starts one byte further into a dump
    // than the one before, and the cuts fall at each possible place.
    for (int at = 0; at < burst.size(); at += 7)
        splitAnywhere << burst.mid(at, 7);
    const Case cases[] = {
        {"in one packet", {burst}},
        {"one per packet", onePerPacket},
        {"split anywhere", splitAnywhere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEnvironment::dialogs().clear();
        for (const QByteArray& p : c.packets)
            TestEnvironment::midi().inject(SimulatedInstrument::OUTPUT, p);
        synth.deliver();
        ASSERT_TRUE(QTest::qWaitFor([] { return !Program_Module::ShortDumpsWaiting(); }));
        EXPECT_EQ(messages(), QStringList{told});
    }

    // Clears the messages of the last case, so the text expected below can only come from the new
    // dump.
    TestEnvironment::dialogs().clear();
    synth.send(hex("F0 01 25 03 0A F7"));
    synth.deliver();
    ASSERT_TRUE(QTest::qWaitFor([] { return !Program_Module::ShortDumpsWaiting(); }));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( 6) F0 1 25 3 A F7")});
}

TEST_F(ProgramDumps, BulkReceptionFillsBankMemoryAndAsksForTheNextProgram)
{
    P_BANK::instance();
    Program_Module::Receive_ON = true;
    MIDI_Module::Receive_TYPE = 2; // bank B
    M_REC& receiver = M_REC::instance();
    const QByteArray before = edit();

    // The pending request has to name the same bank and program as the dump that follows, or the
    // reception does not move on.
    asked(1, 5);
    Program_Module::Sound_Dump(build::programDump(SimulatedInstrument::makeBlock(2, 2), 0x25, 1, 5));
    EXPECT_EQ(slot(1, 5), SimulatedInstrument::makeBlock(2, 2));
    EXPECT_EQ(edit(), before);
    EXPECT_EQ(Program_Module::Cur_SBn, 0);
    // The bar counts programs received, so program 5 puts it at 6.
    EXPECT_EQ(receiver.PBar->value(), 6);
    EXPECT_EQ(receiver.Stat->text(), QStringLiteral("Receiving Programs B: 006 SIM 2-002"));
    BankReception& reception = BankReception::instance();
    // The pending request has moved on from program 5 to program 6 of the same bank. Timer1 is
    // running for it.
    EXPECT_EQ((QList<long long>{reception.FireReq, reception.FireHH, reception.FireLL}), (QList<long long>{5, 1, 6}));
    EXPECT_TRUE(reception.Timer1->isActive());

    // 127 is the last program of a bank. Only one bank was asked for, so the reception ends here
    // instead of going on to bank 2.
    asked(1, 127);
    Program_Module::Sound_Dump(build::programDump(SimulatedInstrument::makeBlock(2, 3), 0x25, 1, 127));
    EXPECT_FALSE(Program_Module::Receive_ON) << "the window closed after the last program";
    EXPECT_EQ(MIDI_Module::Receive_TYPE, 0);
    EXPECT_EQ(slot(1, 127), SimulatedInstrument::makeBlock(2, 3)) << "the lists paint it from bank memory";
}

TEST_F(ProgramDumps, AllBanksReceptionMovesOnToTheNextBank)
{
    Program_Module::Receive_ON = true;
    // Type 7 takes the banks one after another, so after bank 0, program 127 comes bank 1, program
    // 0, and reception stays on.
    MIDI_Module::Receive_TYPE = 7;
    asked(0, 127);
    Program_Module::Sound_Dump(build::programDump(SimulatedInstrument::makeBlock(2, 2), 0x25, 0, 127));
    BankReception& receiver = BankReception::instance();
    EXPECT_EQ((QList<long long>{receiver.FireReq, receiver.FireHH, receiver.FireLL}), (QList<long long>{5, 1, 0}));
    EXPECT_TRUE(Program_Module::Receive_ON);
}

TEST_F(ProgramDumps, BulkReceptionRunsWithoutAnyWindow)
{
    // The destructor puts the views back however the test ends. Without it the tests that follow
    // would run without windows.
    struct Reinstall {
        ~Reinstall() { GuiViews::InstallAll(); }
    } reinstall;
    BankReceptionView::Install(nullptr);
    QuestionBoxView::Install(nullptr);
    Program_Module::Receive_ON = true;
    MIDI_Module::Receive_TYPE = 2;
    BankReception& reception = BankReception::instance();

    asked(1, 5);
    Program_Module::Sound_Dump(build::programDump(SimulatedInstrument::makeBlock(2, 2), 0x25, 1, 5));
    EXPECT_EQ(slot(1, 5), SimulatedInstrument::makeBlock(2, 2));
    EXPECT_TRUE(reception.Timer1->isActive());
    // No box to ask: an earlier OK does not answer this question, so nothing
    // is asked again.
    Declaration_Module::OKSelect = 1;
    const qsizetype before = sent().size();
    // The timer's action is called directly, which saves waiting for it to run out.
    reception.TimerREC_Action();
    EXPECT_EQ(Declaration_Module::OKSelect, 0);
    EXPECT_EQ(sent().size(), before);
    EXPECT_FALSE(reception.TimerREC->isActive());

    // The unanswered question has not ended the reception, so it can still be brought to its last
    // program.
    asked(1, 127);
    Program_Module::Sound_Dump(build::programDump(SimulatedInstrument::makeBlock(2, 3), 0x25, 1, 127));
    EXPECT_FALSE(Program_Module::Receive_ON);
    EXPECT_EQ(MIDI_Module::Receive_TYPE, 0);
    EXPECT_FALSE(reception.Timer1->isActive() || reception.TimerREC->isActive());
}

TEST_F(ProgramDumps, AReceivedEditBufferGoesToEveryDestinationThatAskedForIt)
{
    librarian::newLibrary();
    librarian::newPhantomCollection();
    PhantomClass& phantom = *FileH::PhC;
    phantom.add_Bank(QByteArray(128 * 256, ' '), QStringLiteral("Mine"));
    ASSERT_FALSE(phantom.DATA.isEmpty());
    Phantom_control panel;
    panel.show(); // shows the phantom banks
    panel.Combo_Bank->SetListIndex(0);
    // The selected row decides where the program goes: row 4 of the bank is bytes 1024 to 1279 of
    // its data, compared below.
    panel.Combo_Prog->SetListIndex(4);

    QByteArray block = SimulatedInstrument::makeBlock(1, 37); // category 5
    TestEnvironment::dialogs().answer(Dialogs::Yes); // should the slot's name ask to replace it
    using namespace Transmit_Support;
    // Each flag marks a destination that waits for the edit buffer. One dump serves the three of
    // them and clears their flags.
    WRITE_ADD_toLIB = WRITE_ADD_toPHAN = WRITE_ADD_toCOPY = true;
    Program_Module::Panel_Dump(build::editDump(block));

    EXPECT_EQ(edit(), block);
    Library_Class& library = *new_sup_module::PLIB;
    ASSERT_EQ(library.getCatSize(5), 1);
    EXPECT_EQ(library.DATAS[5], block);
    EXPECT_EQ(library.Current_Cat, 5);
    ASSERT_EQ(library.COPY_COUNT, 1);
    EXPECT_EQ(library.COPY[0]->GetData(), block);
    EXPECT_EQ(phantom.DATA[0].mid(4 * 256, 256), block);
    EXPECT_FALSE(WRITE_ADD_toLIB || WRITE_ADD_toPHAN || WRITE_ADD_toCOPY);
    // The write window stays closed because its own flag was not set. The second dump sets just
    // that one.
    EXPECT_FALSE(writesnd::instance().isVisible());

    WRITE_ADD_toWRITE = true;
    Program_Module::Panel_Dump(build::editDump(block));
    EXPECT_TRUE(writesnd::instance().isVisible());
    EXPECT_FALSE(WRITE_ADD_toWRITE);
    EXPECT_EQ(library.getCatSize(5), 1) << "served flags stay served";
}

TEST_F(ProgramDumps, ALibraryRecordWithACategoryOutsideTheLibraryIsFiledAsNotAssigned)
{
    librarian::newLibrary();
    QByteArray block = SimulatedInstrument::makeBlock(0, 0);
    // Byte 117 holds the category, and 200 is beyond those the library has. The record goes to
    // category 0, and the byte in the stored copy is set to 0 as well, so the record and its place
    // agree.
    block[117] = char(200);
    Transmit_Support::WRITE_ADD_toLIB = true;
    Program_Module::Panel_Dump(build::editDump(block));
    ASSERT_EQ(new_sup_module::PLIB->getCatSize(0), 1);
    EXPECT_EQ(new_sup_module::PLIB->DATAS[0].at(117), 0);
}

TEST_F(ProgramDumps, TransferRequestsAskForTheEditBufferAndTheWatchdogGivesUpOnThem)
{
    Transmit_Support::req_DUMP_toLIB();
    Transmit_Support::req_DUMP_toWRITE();
    // One request goes out for each destination, though the messages are the same.
    EXPECT_EQ(sent(), (QList<QByteArray>{hex("F0 01 25 06 F7"), hex("F0 01 25 06 F7")}));
    EXPECT_TRUE(Transmit_Support::TimerED()->isActive());

    // Calling the watchdog by hand stands for an instrument that never answers. Each waiting
    // destination gives its own message, and the write window opens even so.
    Transmit_Support::TimerED_Action();
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("Check connection."), QStringLiteral("Check connection.")}));
    EXPECT_TRUE(writesnd::instance().isVisible());
    EXPECT_FALSE(Transmit_Support::WRITE_ADD_toLIB || Transmit_Support::WRITE_ADD_toWRITE);
}

TEST_F(ProgramDumps, SendingToTheEditBufferKeepsACopyAndSendsTheEditDump)
{
    MH_Program program;
    program.SetData(SimulatedInstrument::makeBlock(2, 8));
    ZZZZZ::Send_Edit_Program(program, false);
    EXPECT_EQ(edit(), program.GetData());
    // Equal contents are not enough: the edit buffer must have storage of its own, or later edits
    // would change the caller's program.
    EXPECT_NE(Declaration_Module::EVL_EDIT->Data, program.Data);
    EXPECT_EQ(sentBytes(), build::editDump(program.GetData()));
    EXPECT_EQ(pauses(), QList<int>{50});
}

TEST_F(ProgramDumps, WritingAProgramStoresACopyInBankMemoryAndSendsItToTheSlot)
{
    MH_Program program;
    program.SetData(SimulatedInstrument::makeBlock(0, 50));
    ZZZZZ::Send_Write_Program(program, 2, 3);
    EXPECT_EQ(slot(2, 3), program.GetData());
    // Renaming the program after the write shows that the slot does not share its data with it.
    program.SetName("Changed");
    EXPECT_EQ(slot(2, 3), SimulatedInstrument::makeBlock(0, 50));
    EXPECT_EQ(sentBytes(), build::programDump(SimulatedInstrument::makeBlock(0, 50), 0x25, 2, 3));
    EXPECT_EQ(Declaration_Module::MIDIOutXBuffer, sentBytes());

    TestEnvironment::midi().clearSent();
    // Each call is one past the end: bank 3 after the last bank 2, and program 128 after 127. Both
    // are refused before a dump is built, so the output buffer still holds the previous one.
    ZZZZZ::Send_Write_Program(program, 3, 0);
    ZZZZZ::Send_Write_Program(program, 0, 128);
    EXPECT_TRUE(sent().isEmpty()) << "no slot outside bank memory";
    EXPECT_EQ(Declaration_Module::MIDIOutXBuffer, build::programDump(SimulatedInstrument::makeBlock(0, 50), 0x25, 2, 3));
}

TEST_F(ProgramDumps, TheQuestionBoxReturnsThePressedButton)
{
    // A value that none of the buttons used here gives, so the result must have been set by the
    // box.
    Declaration_Module::OKSelect = 7;
    QString shown;
    // MOKBox does not return until the box is closed, so the button is pressed by a script that
    // runs while it is open.
    TestEnvironment::dialogs().onModal([&](QDialog& dialog) {
        auto& box = static_cast<MesQ&>(dialog);
        shown = box.Label->text();
        box.cmdOK[2]->click();
        return dialog.result();
    });
    ZZZZZ::MOKBox(QStringLiteral("Again?"));
    EXPECT_EQ(shown, QStringLiteral("Again?"));
    // The result is the index of the pressed button. Index 0 is Cancel, the same value that is
    // left when no box can be shown.
    EXPECT_EQ(Declaration_Module::OKSelect, 2);
    EXPECT_TRUE(MesQ::instance().cmdOK[1]->isDefault());
    EXPECT_EQ(MesQ::instance().cmdOK[0]->text(), QStringLiteral("&Cancel"));
}
