// WRITE when the instrument has gone: the edit buffer is never answered, the
// write dialog opens after "Check connection.", and OK writes to no one.
// Bank memory keeps the slot as it was, and the user is told.

#include "EditorFixture.h"

#include "banks/writesnd.h"
#include "controls/List_BoxClass.h"
#include "core/banks/ProgramWriteQueue.h"
#include "core/midi/Transmit_Support.h"

#include <QPushButton>

using namespace editorfixture;

TEST_F(EditorTest, AWriteToAnInstrumentThatHasGoneStoresNothingAndSaysSo)
{
    const QByteArray held = Declaration_Module::ZUV_PROG[2][9]->GetData();
    ASSERT_NE(held, Declaration_Module::EVL_EDIT->GetData());
    // The instrument unplugged: its ports are gone from the MIDI service.
    TestEnvironment::midi().removeEndpoint(MidiBackend::Destinations, SimulatedInstrument::INPUT);
    TestEnvironment::midi().removeEndpoint(MidiBackend::Sources, SimulatedInstrument::OUTPUT);
    synth.sysex.clear();

    click(*EditXControls::TBar_WRITE());
    ASSERT_TRUE(QTest::qWaitFor([] { return writesnd::exists() && writesnd::instance().isVisible(); }, 5000));
    EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList{QStringLiteral("Check connection.")});

    writesnd& dialog = writesnd::instance();
    dialog.set_Type(false);
    dialog.WriteProg->Combo_BNK->SetListIndex(2);
    dialog.WriteProg->Combo_PRG->SetListIndex(9);
    dialog.oks->click();
    ASSERT_TRUE(QTest::qWaitFor([] { return TestEnvironment::dialogs().messages().size() == 2; }, 5000)) << "the failed write is told";
    EXPECT_EQ(TestEnvironment::dialogs().messages().last(), QStringLiteral("The MIDI OUT PORT is not connected: no program was written. "
                                                "Check connection."));
    EXPECT_EQ(Declaration_Module::ZUV_PROG[2][9]->GetData(), held) << "bank memory keeps what the instrument has";
    EXPECT_TRUE(synth.sysex.isEmpty());
    // The write is over: nothing of it runs or waits any more, and whatever it
    // left for the event loop is delivered before counting what was told.
    EXPECT_FALSE(ProgramWriteQueue::instance().Sending());
    EXPECT_FALSE(Transmit_Support::TimerED()->isActive());
    EXPECT_EQ(TestEnvironment::waiting(), 0);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 2) << "told once";
}
