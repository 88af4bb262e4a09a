// The generator panes and the snapshot window on the real MIDI path: an
// instrument, a JACK client of its own on a JACK server on its dummy driver,
// hears an auditioned offspring, the morph step a fast slider drag ends on,
// and a snapshot sent from its arrow.

#include "support/JackFixture.h"

#include "controls/KelGridCont.h"
#include "controls/LscrollClass.h"
#include "core/app/Declaration_Module.h"
#include "core/dialogs/QSnapShots.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/midi/ZOR_Zip.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declarations.h"
#include "dialogs/SNAP.h"
#include "generators/MorpherCont.h"
#include "generators/SndGen.h"
#include "generators/SndMutCont.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace {

class GeneticsOnJack : public OnJack {
protected:
    void SetUp() override
    {
        OnJack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Declarations::LoadLabels();
        New_Fun_Module::Construct_MH();
    }
};

} // namespace

TEST_F(GeneticsOnJack, OffspringMorphStepsAndSnapshotsReachTheInstrument)
{
    Instrument instrument;
    connectInstrument();
    ASSERT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 0);

    // Mix of two bank programs, then a picked offspring auditioned.
    SndGen& window = SndGen::instance();
    window.ShowGen(false);
    SndMutCont& genetics = *window.SndMut;
    genetics.AutoA->setChecked(false);
    genetics.PrGM->Row = 4;
    genetics.PrGD->Row = 9;
    genetics.Generate(0);
    ASSERT_EQ(genetics.Kids->RowCount(), 128);
    genetics.AutoA->setChecked(true);
    genetics.Kids->SetListIndex(17);
    const QByteArray kid = build::editDump((*Module_GenSupport::MW_Kid[17]).GetData());
    ASSERT_TRUE(waitFor([&] { return instrument.heard().contains(kid); }, 20000)) << "the offspring was not heard";

    // A fast drag across the slider: the instrument ends on the last step.
    window.ShowGen(true);
    MorpherCont& morpher = *window.MorpherC;
    for (long long position = 0; position <= 60; position += 3)
        morpher.SCR->SetPosition(position, true);
    const QByteArray last = build::editDump((*Module_GenSupport::Morphers[60]).GetData());
    ASSERT_TRUE(waitFor([&] { return !instrument.heard().isEmpty() && instrument.heard().last() == last; }, 20000))
        << "the instrument did not end on the step the slider stands on";

    // A snapshot sent from its arrow.
    MH_Program snapshot;
    snapshot.SetData(SimulatedInstrument::makeBlock(2, 40));
    QSnapShots::AddSnapShot(snapshot);
    SNAP& list = SNAP::instance();
    list.show();
    list.SnGrid_CellClick(list.SnGrid->RowCount() - 1, 3);
    const QByteArray sent = build::editDump(snapshot.GetData());
    ASSERT_TRUE(waitFor([&] { return instrument.heard().contains(sent); }, 20000)) << "the snapshot was not heard";
}
