// The output's timing: the 50 ms the instrument needs after a system-exclusive
// message is waited for in the output queue, not by the caller, and whatever
// is sent meanwhile goes out after it in the order it was sent. Time is held,
// so that the test decides when a gap has passed.

#include "support/MidiFixture.h"

#include "core/midi/MIDI_OSX_Module.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"

class OutputQueue : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        connectOutput();
        TestEnvironment::holdTime(true);
    }
};

TEST_F(OutputQueue, WhatFollowsASysexMessageWaitsForItsGapAndTheCallerDoesNot)
{
    const QByteArray dump = build::programDump(build::Block::filled(0x10), 0x25);
    MIDI_Module::Send_sysex(dump);
    EXPECT_EQ(sent(), (QList<QByteArray>{dump.left(256), dump.mid(256)})) << "the message itself goes out at once";
    EXPECT_EQ(TestEnvironment::waiting(), 1);
    EXPECT_FALSE(MIDI_OSX_Module::OutputIdle());

    // Everything the program sends meanwhile returns at once and waits its turn.
    MIDI_Module::Send_CC(0xB0, 7, 100);
    MIDI_Module::Send_NRPN(5, 64);
    MIDI_Module::Send_PR(0xC0, 3, 3);
    MIDI_Module::Send_sysex(hex("F0 01 25 05 00 01 F7"));
    MIDI_Module::Send_CC(0xB0, 123, 0);
    bool idle = false;
    MIDI_OSX_Module::WhenOutputIdle([&] { idle = true; });
    EXPECT_EQ(sent().size(), 2);

    TestEnvironment::advance(49);
    EXPECT_EQ(sent().size(), 2) << "the gap is 50 ms";
    TestEnvironment::advance(1);
    const QList<QByteArray> afterGap{hex("B0 07 64"), hex("B0 63 00"), hex("B0 62 05"), hex("B0 06 00"),
                                     hex("B0 26 40"), hex("C0 03 03"), hex("F0 01 25 05 00 01 F7")};
    EXPECT_EQ(sent().mid(2), afterGap) << "the request's own gap holds the last controller back";
    EXPECT_FALSE(idle);

    TestEnvironment::advance(50);
    EXPECT_EQ(sent().last(), hex("B0 7B 00"));
    EXPECT_TRUE(idle);
    EXPECT_TRUE(MIDI_OSX_Module::OutputIdle());
    EXPECT_EQ(pauses(), (QList<int>{50, 50}));
    EXPECT_TRUE(TestEnvironment::blockingPauses().isEmpty()) << "nothing blocks the program";

    bool atOnce = false;
    MIDI_OSX_Module::WhenOutputIdle([&] { atOnce = true; });
    EXPECT_TRUE(atOnce) << "an idle output does not make a task wait";
}

TEST_F(OutputQueue, MessagesOfManySlicesKeepTheirGapsWhereTheyEnd)
{
    // Two messages in one string: the second half waits for the first's gap.
    QByteArray twoMessages = filled(512, 0x10);
    twoMessages[255] = char(0xF7);
    twoMessages[511] = char(0xF7);
    MIDI_Module::Send_sysex(twoMessages);
    EXPECT_EQ(sent(), QList<QByteArray>{twoMessages.left(256)});
    TestEnvironment::advance(50);
    EXPECT_EQ(sentBytes(), twoMessages);
    EXPECT_EQ(TestEnvironment::waiting(), 1);
}

TEST_F(OutputQueue, QuitLetsTheQueuedMessagesOutWithTheirGapsBeforeThePortsClose)
{
    MIDI_Module::Send_sysex(hex("F0 01 25 05 00 01 F7"));
    MIDI_Module::Send_sysex(hex("F0 01 25 05 00 02 F7"));
    MIDI_Module::Send_CC(0xB0, 123, 0);
    MIDI_Module::Send_sysex(hex("F0 01 25 06 F7"));
    bool resumed = false;
    MIDI_OSX_Module::WhenOutputIdle([&] { resumed = true; });
    TestEnvironment::advance(20);
    ASSERT_EQ(sent().size(), 1);

    MIDI_OSX_Module::KillMIDI_OSX();
    EXPECT_EQ(sent(), (QList<QByteArray>{hex("F0 01 25 05 00 01 F7"), hex("F0 01 25 05 00 02 F7"), hex("B0 7B 00"),
                                         hex("F0 01 25 06 F7")}));
    EXPECT_EQ(TestEnvironment::blockingPauses(), (QList<int>{30, 50}))
        << "the rest of the running gap and the gap after the second request; none after the last message";
    EXPECT_FALSE(TestEnvironment::midi().clientOpen());
    EXPECT_TRUE(MIDI_OSX_Module::OutputIdle());

    // The timer of the gap that was under way comes to nothing, and nothing
    // that waited for the output goes on after quit.
    TestEnvironment::holdTime(false);
    EXPECT_EQ(sent().size(), 4);
    EXPECT_FALSE(resumed);
}

namespace {

void audition(int bank, int program)
{
    MH_Program p;
    p.SetData(SimulatedInstrument::makeBlock(bank, program));
    ZZZZZ::Send_Edit_Program(p, false);
}

} // namespace

TEST_F(OutputQueue, AnEditBufferDumpStillWaitingGivesWayToANewerOneRightBehindIt)
{
    audition(0, 1); // goes out at once; its gap runs
    audition(0, 2); // overwritten by the next before it could go out
    audition(0, 3);
    MIDI_Module::Send_CC(0xB0, 7, 100); // a message between two dumps keeps both
    audition(0, 4);
    audition(0, 5);
    MIDI_Module::Send_sysex(hex("F0 01 25 05 00 01 F7"));
    audition(0, 6);
    audition(0, 7);
    audition(0, 8);
    TestEnvironment::holdTime(false);

    const QByteArray wire = build::editDump(SimulatedInstrument::makeBlock(0, 1)) + build::editDump(SimulatedInstrument::makeBlock(0, 3)) + hex("B0 07 64") + build::editDump(SimulatedInstrument::makeBlock(0, 5))
                            + hex("F0 01 25 05 00 01 F7") + build::editDump(SimulatedInstrument::makeBlock(0, 8));
    EXPECT_EQ(sentBytes(), wire);
    EXPECT_EQ(pauses(), QList<int>(5, 50)) << "every message that went out kept its gap";
    EXPECT_TRUE(MIDI_OSX_Module::OutputIdle());
}

TEST_F(MidiFixture, SteppingThroughProgramsLeavesTheInstrumentOnTheLastOneWithoutBacklog)
{
    SimulatedInstrument synth;
    synth.connectProgram();
    TestEnvironment::holdTime(true);
    for (int program = 0; program < 40; ++program)
        audition(1, program);
    TestEnvironment::advance(50);
    TestEnvironment::advance(50);
    synth.deliver();
    EXPECT_TRUE(MIDI_OSX_Module::OutputIdle()) << "one gap after the first and one after the last";
    ASSERT_EQ(synth.sysex.size(), 2);
    EXPECT_EQ(synth.editBuffer, SimulatedInstrument::makeBlock(1, 39));
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), SimulatedInstrument::makeBlock(1, 39));
}
