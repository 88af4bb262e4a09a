// The editor's command dispatcher without any window: the link switches,
// the track of the sequencer functions, the transfers it routes, and codes
// that no control carries.

#include "support/MidiFixture.h"

#include "core/dialogs/QSnapShots.h"
#include "core/editor/EditorCommand.h"
#include "core/sequencer/Seq_Module.h"

// Sends command codes straight to ModuleNew::SendCommandMessage and checks the static state they
// leave: the link flags, the functions track, the edit buffer and the snapshot count. That state
// outlives a call, so a test that compares against a starting value sets it first. Where a
// transfer is expected, a SimulatedInstrument is connected, and deliver() has to run before either
// side is compared.
TEST_F(MidiFixture, TheLinkCommandsFollowTheLedsNewState)
{
    // The rows run in order on the same two flags, and each lists both flags after its command. A
    // value of 0 turns a link off; any other value tried, even -1, leaves it on.
    const struct {
        long long command, value;
        bool osc, env;
    } steps[] = {{600, 1, true, false}, {601, 1, true, true}, {600, 0, false, true},
                 {601, 2, false, true}, {601, 0, false, false}, {600, -1, true, false}};
    ModuleNew::SYNCosc = ModuleNew::SYNCenv = false;
    for (const auto& s : steps) {
        ModuleNew::SendCommandMessage(0, s.command, 0, s.value);
        EXPECT_EQ(ModuleNew::SYNCosc, s.osc) << s.command << " " << s.value;
        EXPECT_EQ(ModuleNew::SYNCenv, s.env) << s.command << " " << s.value;
    }
}

TEST_F(MidiFixture, TheFunctionsButtonsChooseTheTrackOfTheFunctionsWindow)
{
    for (long long track = 0; track < 4; ++track) {
        ModuleNew::SendCommandMessage(track, code(EditorCommand::Functions) + track, 5, 6);
        EXPECT_EQ(Seq_Module::SeqFunSeq, track);
    }
    // The loop ended on track 3, so a 3 that stays shows that neither code selected a track.
    ModuleNew::SendCommandMessage(0, 304, 0, 0);
    ModuleNew::SendCommandMessage(0, 299, 0, 0);
    EXPECT_EQ(Seq_Module::SeqFunSeq, 3);
}

TEST_F(MidiFixture, CodesThatNoControlCarriesDoNothing)
{
    SimulatedInstrument synth;
    synth.connectProgram();
    QSnapShots::SnapPrgCount = 0;
    // The codes below carry the value 0, which would clear a flag if one of them were taken for a
    // link command, so both start true.
    ModuleNew::SYNCosc = ModuleNew::SYNCenv = true;
    Seq_Module::SeqFunSeq = 2;
    const QByteArray edit = Declaration_Module::EVL_EDIT->GetData();
    for (long long command : {0LL, -1LL, 1LL, 72LL, 96LL, 99LL, 299LL, 304LL, 399LL, 404LL, 499LL, 506LL, 602LL,
                              701LL, 740LL, 801LL, 10000LL})
        ModuleNew::SendCommandMessage(0, command, 0, 0);
    for (long long track : {-1LL, 4LL, 99LL})
        ModuleNew::ResetTrack(track);
    synth.deliver();
    EXPECT_TRUE(synth.sysex.isEmpty());
    EXPECT_TRUE(synth.nrpns.isEmpty());
    EXPECT_TRUE(ModuleNew::SYNCosc);
    EXPECT_TRUE(ModuleNew::SYNCenv);
    EXPECT_EQ(Seq_Module::SeqFunSeq, 2);
    EXPECT_EQ(QSnapShots::SnapPrgCount, 0);
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), edit);
}

TEST_F(MidiFixture, TheToolbarsTransferCommandsReachTheInstrument)
{
    SimulatedInstrument synth;
    synth.connectProgram();
    synth.editBuffer = SimulatedInstrument::makeBlock(2, 17);
    ModuleNew::SendCommandMessage(0, code(EditorCommand::Receive), 10, 10);
    synth.deliver();
    EXPECT_EQ(Declaration_Module::EVL_EDIT->GetData(), SimulatedInstrument::makeBlock(2, 17));

    // A different block from the one just received, or the comparison after Send would pass
    // without any transfer.
    Declaration_Module::EVL_EDIT->SetData(SimulatedInstrument::makeBlock(1, 1));
    ModuleNew::SendCommandMessage(1, code(EditorCommand::Send), 10, 10);
    synth.deliver();
    EXPECT_EQ(synth.editBuffer, SimulatedInstrument::makeBlock(1, 1));

    QSnapShots::SnapPrgCount = 0;
    ModuleNew::SendCommandMessage(2, code(EditorCommand::Snapshot), 10, 10);
    ASSERT_EQ(QSnapShots::SnapPrgCount, 1);
    EXPECT_EQ(QSnapShots::SnapPrg[0]->GetData(), SimulatedInstrument::makeBlock(1, 1));
}
