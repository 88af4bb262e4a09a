/*
 * Hand-written MIDI packets go into the input side of MIDI_Module, and the checks follow them to
 * where they end up: parameter pairs in a queue, a recorded bank and program, SysEx dumps shown as
 * text, and notes at the piano and the step editor. Most tests push packets through SysexFilter
 * and then read static state such as PRMC, PAR_ON and sMIDIMes. Pairs and selections are applied
 * later, when the dispatch timer runs out, so a test either looks at the queue at once or waits
 * for that timer. The MasterKeyboard tests cover the other route, where a keyboard's messages are
 * passed on to the output.
 */
#include "support/MidiFixture.h"

#include "controls/KelLabel.h"
#include "core/globals/PGlobals_Module.h"
#include "core/midi/MIDIInPortInClass.h"
#include "core/midi/MIDIInPortKbdClass.h"
#include "core/midi/Program_Module.h"
#include "core/performance/Key_Piano_Module.h"
#include "core/program/MapModule.h"
#include "core/setup/ParameterDispatch.h"
#include "editor/EditX.h"
#include "performance/VPiano.h"
#include "sequencer/SeqEdit.h"

#include <QTest>
#include <QTimer>

namespace {

using Pairs = QList<QPair<long long, long long>>;

// A holds the parameter number and B the value at the same index. Count alone marks how much is
// valid, so a test empties the queue by setting it to 0.
Pairs queued()
{
    Pairs out;
    for (long long i = 0; i < MIDI_Module::PRMC->Count; ++i)
        out.append({MIDI_Module::PRMC->A[i], MIDI_Module::PRMC->B[i]});
    return out;
}

// Each string is one packet and one call of the filter, so where the strings are split is part of
// what a test says. The wait returns at once when no short dump is pending, which leaves the
// dispatch timer unfired and the queue open to inspection.
void feed(std::initializer_list<const char*> packets)
{
    for (const char* p : packets)
        MIDI_Module::SysexFilter(hex(p));
    // Short dumps are told once the event loop has taken in what came with them.
    EXPECT_TRUE(QTest::qWaitFor([] { return !Program_Module::ShortDumpsWaiting(); }));
}

bool dispatchArmed()
{
    return ParameterDispatch::instance().PArMIDITimer->isActive();
}

// The wait runs the event loop, without which the timer could not fire. A failed ASSERT leaves
// only this helper; the calling test goes on to its next check.
void waitForDispatch()
{
    ASSERT_TRUE(QTest::qWaitFor([] { return !dispatchArmed(); }, 1000));
}

} // namespace

class InputFilter : public MidiFixture {};

TEST_F(InputFilter, ControllerThirtyEightCompletesAnNrpnFromWhatTheOthersStored)
{
    struct Case {
        const char* name;
        std::initializer_list<const char*> packets;
        bool afterEditorInit;
        Pairs expected;
    };
    // Controllers 0x63 and 0x62 carry the high and low seven bits of the parameter number, 0x06
    // and 0x26 those of the value. So 00 and 05 give 0 * 128 + 5 = 5, and 00 and 40 give 64. The
    // last case expects 32895, which is 255 * 128 + 255: the number is built from what the
    // editor's start leaves stored.
    const Case cases[] = {
        {"four packets", {"B0 63 00", "B0 62 05", "B0 06 00", "B0 26 40"}, false, {{5, 64}}},
        {"any channel", {"B7 63 00", "B7 62 05", "B7 06 00", "B7 26 40"}, false, {{5, 64}}},
        {"one 12-byte packet", {"B0 63 00 B0 62 05 B0 06 00 B0 26 40"}, false, {{5, 64}}},
        {"value only reuses the rest", {"B0 63 00 B0 62 05 B0 06 00 B0 26 40", "B0 26 41"}, false, {{5, 64}, {5, 65}}},
        {"nothing but a value after the editor starts", {"B0 26 10"}, true, {{32895, 16}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share static state, so each starts from an empty queue and zeroed halves.
        // Initialize() has to come after this reset, or the values it leaves behind would be
        // wiped.
        MIDI_Module::PRMC->Count = 0;
        MIDI_Module::PAR_ON = MIDI_Module::Pending::Nothing;
        MIDI_Module::PAR_MSB = MIDI_Module::PAR_LSB = MIDI_Module::VAL_MSB = MIDI_Module::VAL_LSB = 0;
        if (c.afterEditorInit)
            EditX::instance().Initialize();
        feed(c.packets);
        EXPECT_EQ(queued(), c.expected);
        EXPECT_EQ(MIDI_Module::PAR_ON, MIDI_Module::Pending::NrpnPairs);
        EXPECT_TRUE(dispatchArmed());
    }
}

TEST_F(InputFilter, BankSelectAndProgramChangeRecordTheSelection)
{
    feed({"B0 20 02 C0 05"});
    EXPECT_EQ(Program_Module::Cur_SBn, 2);
    EXPECT_EQ(Program_Module::Cur_SPr, 0) << "a trailing two-byte group is not a message";
    EXPECT_EQ(MIDI_Module::PAR_ON, MIDI_Module::Pending::ProgramSelection);
    EXPECT_TRUE(dispatchArmed());

    // The same two kinds of message as separate packets: now the program change stands at the
    // start of its packet and is taken.
    feed({"B0 20 01", "C0 07"});
    EXPECT_EQ(Program_Module::Cur_SBn, 1);
    EXPECT_EQ(Program_Module::Cur_SPr, 7);
    EXPECT_EQ(MIDI_Module::PAR_ON, MIDI_Module::Pending::ProgramSelection);
}

TEST_F(InputFilter, SelectionsOutsideBankMemoryAreIgnored)
{
    // Starting from values other than 0 shows that a refused packet leaves the selection alone
    // instead of clearing it. Bank 3 is already too high, 80 is no data byte, and the last two
    // packets lack their data.
    Program_Module::Cur_SBn = 1;
    Program_Module::Cur_SPr = 9;
    feed({"B0 20 03", "B0 20 7F", "C0 80", "C0", "B0 20"});
    EXPECT_EQ(Program_Module::Cur_SBn, 1);
    EXPECT_EQ(Program_Module::Cur_SPr, 9);
    EXPECT_EQ(MIDI_Module::PAR_ON, MIDI_Module::Pending::Nothing);
    EXPECT_FALSE(dispatchArmed());
}

TEST_F(InputFilter, TheDispatchAppliesQueuedPairsInOrderAndSelectionsInTurn)
{
    // An NRPN, then a bank select: the pair is applied to the program shown
    // before the selection is recorded; the program change joins the selection.
    feed({"B0 63 01 B0 62 02 B0 06 00 B0 26 40"});
    // 1 * 128 + 2 = 130, and 0x40 = 64.
    ASSERT_EQ(queued(), (Pairs{{130, 64}}));
    // Only one kind of input is pending at a time. A selection arriving while pairs wait makes the
    // filter apply the pairs at once, without the timer, so the queue is already empty at the next
    // line.
    feed({"B0 20 01"});
    EXPECT_TRUE(queued().isEmpty());
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData().at(130), 64);
    feed({"C0 09"});
    EXPECT_EQ(MIDI_Module::PAR_ON, MIDI_Module::Pending::ProgramSelection);
    waitForDispatch();
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), SimulatedInstrument::makeBlock(1, 9));
    EXPECT_EQ(MIDI_Module::PAR_ON, MIDI_Module::Pending::Nothing);

    // Pairs drain oldest first, without sending anything back.
    connectOutput();
    // PAMP translates a received number into an index of the edit data: 0x14 is 20, which lands at
    // 25. The second packet gives 3 * 128 + 1 = 385 with the value 0x4B = 75.
    MapModule::PAMP[20] = 25;
    feed({"B0 63 00 B0 62 14 B0 06 00 B0 26 33", "B0 63 03 B0 62 01 B0 06 00 B0 26 4B"});
    waitForDispatch();
    const QByteArray edit = Declaration_Module::EVL_EDIT->GetData();
    EXPECT_EQ(edit.at(130), SimulatedInstrument::makeBlock(1, 9).at(130)) << "applied once, to the program before";
    EXPECT_EQ(edit.at(25), 0x33) << "NRPN 20 reaches the parameter it maps to";
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[1], 75) << "NRPN 385 is the fine tune of the globals";
    EXPECT_EQ(MIDI_Module::PRMC->Count, 0);
    // The label keeps the last pair applied, so 385 here also shows that 20 went first.
    EXPECT_EQ(EditX::instance().StatLab->Caption(), QStringLiteral("Rec. NRPN Index: 385 Val: 75"));
    EXPECT_FALSE(Declarations::GONOT);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(InputFilter, UnmappedParameterNumbersAreDroppedButShown)
{
    // An entry of -1 means the number has no parameter behind it. The edit data must stay equal
    // byte for byte, while the status label still reports the pair.
    MapModule::PAMP[3] = -1;
    const QByteArray before = Declaration_Module::EVL_EDIT->GetData();
    feed({"B0 63 00 B0 62 03 B0 06 00 B0 26 40"});
    waitForDispatch();
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), before);
    EXPECT_EQ(EditX::instance().StatLab->Caption(), QStringLiteral("Rec. NRPN Index: 3 Val: 64"));
}

TEST_F(InputFilter, ReassemblesSysexAcrossPacketsAndDispatchesAtTheFinalF7)
{
    // A 10-byte program dump is reported in a box: one box per dispatch.
    feed({"F0 01 25", "02 00 01 02", "03 04"});
    EXPECT_TRUE(messages().isEmpty());
    feed({"05 F7"});
    ASSERT_EQ(messages().size(), 1);
    // The length counts F0 and F7 too: 3 + 4 + 2 + 2 = 11 bytes from the four packets. Bytes are
    // printed in hex without a leading zero.
    EXPECT_EQ(messages()[0], QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( 11) F0 1 25 2 0 1 2 3 4 5 F7"));

    // A stray F7 with no message open ends nothing.
    feed({"F7"});
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(InputFilter, ANewF0DropsTheUnfinishedMessage)
{
    feed({"01 02 F7"}); // nothing open yet: ignored
    feed({"F0 01 25 02 00 01", "F0 01 25 02 0A F7"});
    ASSERT_EQ(messages(), QStringList{QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( 6) F0 1 25 2 A F7")});
    // The F7 completes the message; the stray byte after it opens nothing.
    feed({"F0 01 25 02 0B F7 00", "02 F7"});
    ASSERT_EQ(messages().size(), 2);
    EXPECT_EQ(messages()[1], QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( 6) F0 1 25 2 B F7"));
}

TEST_F(InputFilter, AStatusByteEndsAnOpenSysexAndTheCutMessageIsDropped)
{
    for (const char* cut : {"90 3C 40", "B0 07 64", "D0 10", "E0 00 40", "F1 10", "F2 10 20", "F6", "01 A0 3C 10"}) {
        SCOPED_TRACE(cut);
        // The tail ends in F7, yet with the message already dropped its data bytes have nothing to
        // join and the F7 completes nothing.
        feed({"F0 01 25 02 00 01", cut, "02 03 F7"});
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_TRUE(MIDI_Module::sMIDIMes.isEmpty());
    }

    // Inside a packet too; the status byte begins a message of its own.
    Key_Piano_Module::MIDI_CH = 0;
    VPiano::instance().show();
    VPiano::instance().Transp = 0;
    feed({"F0 01 25 02 00 90 3C 40", "03 F7"});
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(VPiano::instance().KeyDown(60));
}

TEST_F(InputFilter, RealTimeBytesInsideSysexAreLeftOutAndEndNothing)
{
    // Clock, start, stop and active sensing may fall between any two bytes, so they turn up here
    // inside packets and as packets of their own. Nine bytes remain once they are taken out.
    feed({"F0 01 25 02 F8 00 01", "F8", "FE", "02 FA 03 FC F7"});
    EXPECT_EQ(messages(), QStringList{QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( 9) F0 1 25 2 0 1 2 3 F7")});
}

TEST_F(InputFilter, APacketOfManyCutMessagesIsWalkedOnceToItsLastMessage)
{
    // Every F0 cuts the one before: a flood of them in one packet, and the
    // complete message at its end is the one handed on.
    QByteArray packet(200000, char(0xF0));
    packet += hex("F0 01 25 02 0A F7");
    MIDI_Module::SysexFilter(packet);
    EXPECT_TRUE(QTest::qWaitFor([] { return !Program_Module::ShortDumpsWaiting(); }));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( 6) F0 1 25 2 A F7")});
    EXPECT_TRUE(MIDI_Module::sMIDIMes.isEmpty());
}

TEST_F(InputFilter, AMessageGrowingPastTheLimitIsDropped)
{
    // 1,284 bytes, past the longest message the instrument sends (300) by far.
    MIDI_Module::SysexFilter(hex("F0 01 25 02"));
    for (int i = 0; i < 5; ++i)
        MIDI_Module::SysexFilter(QByteArray(256, '\x11'));
    EXPECT_TRUE(MIDI_Module::sMIDIMes.isEmpty());
    feed({"F7"});
    EXPECT_TRUE(messages().isEmpty());
    feed({"F0 01 25 02 0A F7"});
    EXPECT_EQ(messages().size(), 1) << "the next message is taken as usual";
}

TEST_F(InputFilter, NotesReachThePianoOnTheGlobalChannelAndTheStepEditorOnAny)
{
    Key_Piano_Module::MIDI_CH = 0;
    VPiano::instance().show();
    VPiano::instance().Transp = 0;
    SeqEdit::instance().show();
    feed({"90 3C 40"});
    EXPECT_TRUE(VPiano::instance().KeyDown(60));
    // A step stores twice the note number: 0x3C is 60, giving 120. Entering it moves the position
    // on by one.
    EXPECT_EQ(SeqEdit::instance().StepVal[0], 120);
    EXPECT_EQ(SeqEdit::instance().Cur_Pos, 1);

    // Velocity 0 is the note-off most keyboards send: the key goes up and no step is entered.
    feed({"90 3C 00"});
    EXPECT_FALSE(VPiano::instance().KeyDown(60));
    EXPECT_EQ(SeqEdit::instance().StepVal[1], 0);
    EXPECT_EQ(SeqEdit::instance().Cur_Pos, 1);
    feed({"90 3C 40"});
    // The repeated note filled step 1 and moved on; going back lets the next note overwrite it, 2
    // * 32 = 64.
    SeqEdit::instance().ChangeStepNo(1);

    feed({"91 20 40", "81 3C 00"});
    EXPECT_FALSE(VPiano::instance().KeyDown(32));
    EXPECT_TRUE(VPiano::instance().KeyDown(60)) << "a note-off of another channel leaves it";
    EXPECT_EQ(SeqEdit::instance().StepVal[1], 64);

    // The two bare status bytes have no note to act on, so the position stays at 2.
    feed({"80 3C 40", "90", "80"});
    EXPECT_FALSE(VPiano::instance().KeyDown(60));
    EXPECT_EQ(SeqEdit::instance().Cur_Pos, 2);

    // The octave offset applies, and the last step is followed by the first.
    SeqEdit::instance().KeyOffset = 1;
    SeqEdit::instance().ChangeStepNo(15);
    feed({"95 10 40"});
    // One octave adds 12 before doubling: (16 + 12) * 2 = 56.
    EXPECT_EQ(SeqEdit::instance().StepVal[15], 56);
    EXPECT_EQ(SeqEdit::instance().Cur_Pos, 0);
}

TEST_F(InputFilter, RealTimeAndOtherChannelMessagesChangeNothing)
{
    feed({"F8", "FA", "FC", "FE", "A0 3C 10", "E0 00 40", "D0 10", "F1 10"});
    EXPECT_EQ(MIDI_Module::PAR_ON, MIDI_Module::Pending::Nothing);
    EXPECT_FALSE(dispatchArmed());
    EXPECT_TRUE(MIDI_Module::sMIDIMes.isEmpty());
    EXPECT_EQ(MIDI_Module::PRMC->Count, 0);
}

class MasterKeyboard : public MidiFixture {};

TEST_F(MasterKeyboard, PassesEachMessageOnWithItsOwnLength)
{
    connectOutput();
    Key_Piano_Module::MIDI_CH = 1;
    VPiano::instance().show();
    VPiano::instance().Transp = 0;
    MIDI_Module::ClockOn = false;
    // The clock byte is held back while ClockOn is false. The SysEx, the note-on without velocity
    // and the packet starting with a data byte are dropped as well, while D2 shows that messages
    // of other channels still pass.
    for (const char* p : {"F8", "91 3C 64", "C1 05", "F0 01 25 06 F7", "91 3C", "05 06 07", "D2 40"})
        MIDI_Module::KbdThrough(hex(p));
    EXPECT_EQ(sent(), (QList<QByteArray>{hex("91 3C 64"), hex("C1 05"), hex("D2 40")}));
    EXPECT_TRUE(VPiano::instance().KeyDown(60));

    MIDI_Module::ClockOn = true;
    TestEnvironment::midi().clearSent();
    for (const char* p : {"F8", "F2 10 20", "F7", "81 3C 00"})
        MIDI_Module::KbdThrough(hex(p));
    EXPECT_EQ(sent(), (QList<QByteArray>{hex("F8"), hex("F2 10 20"), hex("81 3C 00")}));
    EXPECT_FALSE(VPiano::instance().KeyDown(60));
    // A note-on of velocity 0 passes through and lets the key up.
    MIDI_Module::KbdThrough(hex("91 3E 64"));
    EXPECT_TRUE(VPiano::instance().KeyDown(62));
    MIDI_Module::KbdThrough(hex("91 3E 00"));
    EXPECT_FALSE(VPiano::instance().KeyDown(62));
}

TEST_F(MasterKeyboard, ThePortsHandTheirPacketsToFilterAndPassThrough)
{
    SimulatedInstrument synth;
    synth.connectProgram();
    auto& midi = TestEnvironment::midi();
    midi.addSource(QStringLiteral("Keys"));
    // The source just added is the last in the list.
    auto keys = MIDI_OSX_Module::client->GetSource(MIDI_OSX_Module::client->NumberOfSources() - 1);
    ASSERT_TRUE(MIDI_OSX_Module::MIDIOSXPortKbd->ConnectSource(keys));
    SeqEdit::instance().show();

    midi.inject(QStringLiteral("Keys"), hex("90 40 7F"));
    midi.inject(SimulatedInstrument::OUTPUT, hex("B0 20 01"));
    midi.deliverPending();
    EXPECT_EQ(synth.programChanges.size() + synth.nrpns.size(), 0);
    ASSERT_FALSE(synth.sysex.size());
    // Only the keyboard's note goes out: the instrument's own bank select is taken in by the
    // filter and not echoed back to it.
    EXPECT_EQ(sent(), QList<QByteArray>{hex("90 40 7F")});
    EXPECT_EQ(SeqEdit::instance().StepVal[0], 0) << "master-keyboard notes skip the step editor";
    EXPECT_EQ(Program_Module::Cur_SBn, 1);
}
