// The exclusion panel's "Write" on the real MIDI path: the instrument, a JACK
// client of its own on a JACK server on its dummy driver, is asked for its
// edit buffer; the program it answers with becomes the edited one and the
// Write Program dialog opens on it.

#include "support/JackFixture.h"

#include "banks/writesnd.h"
#include "controls/KelBut.h"
#include "core/app/Declaration_Module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/midi/Transmit_Support.h"
#include "core/midi/ZOR_Zip.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declaration_Module.h"
#include "core/program/Declarations.h"
#include "core/program/MH_Program.h"
#include "generators/GenFilters_cont.h"
#include "support/gui/PointerEvents.h"

#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class GeneratorsOnJack : public OnJack {
protected:
    void SetUp() override
    {
        OnJack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Declarations::LoadLabels();
        New_Fun_Module::Construct_MH();
    }

    void TearDown() override
    {
        Transmit_Support::TimerED()->stop();
        Transmit_Support::WRITE_ADD_toWRITE = false;
        if (writesnd::exists())
            writesnd::instance().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OnJack::TearDown();
    }
};

} // namespace

TEST_F(GeneratorsOnJack, WriteAsksTheInstrumentForItsEditBufferAndOpensTheWriteDialogOnIt)
{
    const auto dialogOpen = [] { return writesnd::exists() && writesnd::instance().isVisible(); };
    Instrument instrument;
    connectInstrument();
    ASSERT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 0);

    GenFilters_cont panel;
    panel.resize(390, 620);
    pointer::click(*panel.BUT_WRITE, QPoint(40, 9));
    ASSERT_TRUE(waitFor([&] { return !instrument.heard().isEmpty(); }, 20000)) << "nothing reached the instrument";
    ASSERT_TRUE(instrument.heardAllSent());
    EXPECT_EQ(instrument.heard(), QList<QByteArray>{hex("F0 01 25 06 F7")});
    EXPECT_TRUE(Transmit_Support::WRITE_ADD_toWRITE);
    EXPECT_FALSE(dialogOpen()) << "the dialog waits for the instrument's answer";

    // The instrument answers; its program becomes the edited one, the request
    // is served and the dialog opens with the program's name and category.
    const QByteArray record = SimulatedInstrument::makeBlock(2, 17);
    instrument.send(build::editDump(record));
    ASSERT_TRUE(waitFor([&] { return Declaration_Module::EVL_EDIT->GetData() == record; }, 20000));
    EXPECT_FALSE(Transmit_Support::WRITE_ADD_toWRITE);
    ASSERT_TRUE(dialogOpen()) << "the answer opens the Write Program dialog";
    EXPECT_EQ(writesnd::instance().WriteProg->sper->text(), QStringLiteral("SIM 2-017"));
    EXPECT_EQ(writesnd::instance().WriteProg->categX, 17);
}
