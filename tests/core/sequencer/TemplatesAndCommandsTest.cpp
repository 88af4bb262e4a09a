// Sequence templates and the sequencer panel's commands without any window:
// templates taken from bank memory with the model's own tempo and clock
// divide, applied step by step to the instrument, saved and loaded again as
// after a restart; the Reset command and the codes of the other buttons.

#include "SequencerFixture.h"

#include "core/app/Files_Module.h"
#include "core/app/ZOR_FileL_Module.h"
#include "core/editor/EditorCommand.h"
#include "core/params/ModuleNew.h"
#include "core/program/ProgramLayout.h"
#include "core/sequencer/SequencerCommands.h"

#include <QFile>

namespace {

class Templates : public SequencerFixture {
protected:
    // Each slot gets its own block made from bank and program number, with no library file needed.
    void fillBank(int bank)
    {
        for (int p = 0; p < 128; ++p) {
            auto program = std::make_shared<MH_Program>();
            program->SetData(SimulatedInstrument::makeBlock(bank, p));
            Declaration_Module::ZUV_PROG[size_t(bank)][size_t(p)] = program;
        }
    }
};

} // namespace

TEST_F(Templates, ABanksProgramsBecomeTemplatesWithTheirModelsTempoAndClockDivide)
{
    // Both models are run because the tempo and clock divide bytes are looked up through the
    // model's layout.
    for (long long model : {ModuleNew::MODEL_DESKTOP, ModuleNew::MODEL_KEYBOARD}) {
        ModuleNew::ZUVOV_MODEL = model;
        fillBank(1);
        Seq_Module::Load_From(1);
        ASSERT_TRUE(Seq_Module::SEQ_COL);
        ASSERT_EQ(Seq_Module::SEQ_COL->size(), 128);
        // One program from the middle of the bank stands for all; template 77 has to come from
        // slot 77.
        const MH_Program& p = *Declaration_Module::ZUV_PROG[1][77];
        const QByteArray t = Seq_Module::SEQ_COL->at(77);
        const ProgramLayout::Layout& layout = *ProgramLayout::ForModel(model);
        ASSERT_EQ(t.size(), Seq_Module::TEMPLATE_SIZE);
        // The name takes the first 16 bytes, padded with spaces or cut. The 64 steps follow from
        // 16 on, then the tempo at 80 and the clock divide at 81.
        EXPECT_EQ(t.left(16), (p.trimName() + QByteArray(16, ' ')).left(16));
        EXPECT_EQ(t.mid(16, 64), p.GetData().mid(120, 64));
        EXPECT_EQ(static_cast<unsigned char>(t.at(80)), p.byteAt(int(layout.tempo)));
        EXPECT_EQ(static_cast<unsigned char>(t.at(81)), p.byteAt(int(layout.clockDivide))) << model;
    }
    // Sources outside the menu change nothing; "Clear" leaves no template.
    for (long long source : {-1, 5, 100})
        Seq_Module::Load_From(source);
    // The refused sources leave the list as the last valid load made it, neither emptied nor
    // extended.
    EXPECT_EQ(Seq_Module::SEQ_COL->size(), 128);
    Seq_Module::Load_From(4);
    EXPECT_TRUE(Seq_Module::SEQ_COL->isEmpty());
}

TEST_F(Templates, ApplyingSendsTheSixtyFourStepsInOrderWithinEachTracksRange)
{
    // The data without the name: 64 steps, then two bytes that the expected NRPNs below do not
    // include.
    QByteArray data(66, '\0');
    // The two 127s meet at the border between the tracks. Step 15 is the last of the first track
    // and keeps 127; step 16 opens the second and is lowered to 126.
    for (int i = 0; i < 64; ++i)
        data[i] = char(i == 16 ? 127 : i == 15 ? 127 : i);
    Seq_Module::SEQ_COL.reset();
    Seq_Module::AddSeqTemp("one", QByteArray(66, '\1'));
    Seq_Module::AddSeqTemp("two", data);
    // Two templates were added, so 2 is the first index past the end; a refused index sends
    // nothing.
    EXPECT_FALSE(Seq_Module::ApplyTemplate(2));
    EXPECT_FALSE(Seq_Module::ApplyTemplate(-1));
    EXPECT_TRUE(received().isEmpty());

    ASSERT_TRUE(Seq_Module::ApplyTemplate(1));
    Nrpns expected;
    for (int i = 0; i < 64; ++i)
        expected.append({120 + i, i == 16 ? 126 : i == 15 ? 127 : i});
    EXPECT_EQ(received(), expected);
    EXPECT_EQ(step(0, 15), 127) << "the first track keeps its second marker";
    EXPECT_EQ(step(1, 0), 126);
}

TEST_F(Templates, SavedTemplatesComeBackAfterARestart)
{
    fillBank(0);
    Seq_Module::Load_From(0);
    // The edit buffer adds one template behind the bank's 128, hence 129.
    Seq_Module::AddFromEditBuffer();
    const QList<QByteArray> before = *Seq_Module::SEQ_COL;
    ASSERT_EQ(before.size(), 129);

    const QString file = TestEnvironment::dataFolder() + QStringLiteral("/mine.m_s");
    // The path has to be set before the call, since it answers the file dialog that opens during
    // saving; the load below needs it set again.
    TestEnvironment::dialogs().choosePath(file);
    Seq_Module::SaveTemplates();
    ASSERT_TRUE(QFile::exists(file));

    // A new run: no templates until the file is loaded.
    Seq_Module::SEQ_COL.reset();
    TestEnvironment::dialogs().choosePath(file);
    Seq_Module::Load_From(3);
    ASSERT_TRUE(Seq_Module::SEQ_COL);
    // The whole list is compared, so the order and every byte of each template must survive the
    // file.
    EXPECT_EQ(*Seq_Module::SEQ_COL, before);

    // Nothing to save after "Clear": a message, no dialog, no file.
    Seq_Module::Load_From(4);
    TestEnvironment::dialogs().clear();
    Seq_Module::SaveTemplates();
    EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{QStringLiteral("Nothing to save.")});
}

class Commands : public SequencerFixture {};

TEST_F(Commands, ResetClearsATrackOrFillsItWithItsHighestValues)
{
    // One step that is not zero is enough: this track is cleared, while tracks 0 and 3, still all
    // zero from SetUp, are filled with their highest values further down.
    Seq_Module::Track some{};
    some[7] = 3;
    setTrack(2, some);
    // The code is 400 plus the track. All 16 steps are sent, also those that were zero already,
    // from 120 + 2 * 16 = 152 on.
    ModuleNew::SendCommandMessage(2, 402, 5, 5);
    Nrpns zeros;
    for (int s = 0; s < 16; ++s)
        zeros.append({152 + s, 0});
    EXPECT_EQ(received(), zeros);

    ModuleNew::SendCommandMessage(0, 400, 5, 5);
    Nrpns highest;
    for (int s = 0; s < 16; ++s)
        highest.append({120 + s, 127});
    EXPECT_EQ(received(), highest) << "track 1 reaches 127";
    ModuleNew::ResetTrack(3);
    Nrpns fourth;
    for (int s = 0; s < 16; ++s)
        fourth.append({168 + s, 126});
    EXPECT_EQ(received(), fourth);
    EXPECT_EQ(step(3, 9), 126);

    // Track numbers run from 0 to 3; others are ignored without a write.
    for (long long t : {-1, 4, 99})
        ModuleNew::ResetTrack(t);
    EXPECT_TRUE(received().isEmpty());
}

TEST_F(Commands, TheFunctionsButtonsChooseTheTrack)
{
    for (long long t = 0; t < 4; ++t) {
        // Codes 300 to 303 pick the track that the sequence functions work on.
        ModuleNew::SendCommandMessage(0, 300 + t, 0, 0);
        EXPECT_EQ(Seq_Module::SeqFunSeq, t);
        ModuleNew::SendCommandMessage(0, 500 + t, 0, 0);
    }
    // Neither these codes nor 500 to 503 may send a step to the instrument.
    EXPECT_TRUE(received().isEmpty());
}
