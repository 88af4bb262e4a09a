// Playing the sound over the real MIDI path, as a new user tries it: keys
// typed in the editor and the piano play and end their notes, and a drag on
// the X-Y pad sends its parameters' NRPNs to the instrument, a JACK client of
// its own on a JACK server on its dummy driver.

#include "support/JackFixture.h"
#include "support/gui/PointerEvents.h"

#include "core/app/Declaration_Module.h"
#include "core/params/KelVirCont.h"
#include "core/params/Module_GenSupport.h"
#include "core/params/New_Fun_Module.h"
#include "core/performance/Key_Piano_Module.h"
#include "core/performance/PadPresetClass.h"
#include "core/program/Declarations.h"
#include "editor/EditX.h"
#include "performance/MousePad.h"
#include "performance/PadControl.h"
#include "performance/VPiano.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class PerformanceOnJack : public OnJack {
protected:
    void SetUp() override
    {
        OnJack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Key_Piano_Module::MIDI_CH = 0;
        Key_Piano_Module::MIDIVolume = 100;
        Key_Piano_Module::octave = 36;
    }

    // What the instrument heard once it has heard at least n messages and
    // everything else the program sent so far.
    static QList<QByteArray> heard(Instrument& instrument, int n)
    {
        EXPECT_TRUE(waitFor([&] { return instrument.heard().size() >= n; }, 20000)) << instrument.heard().size();
        EXPECT_TRUE(instrument.heardAllSent());
        return instrument.heard();
    }

};

} // namespace

TEST_F(PerformanceOnJack, TypedKeysPlayAndEndTheirNotesInTheEditorAndThePiano)
{
    Instrument instrument;
    connectInstrument();
    ASSERT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 0);

    QTest::keyPress(&EditX::instance(), Qt::Key_Z);
    QTest::keyPress(&EditX::instance(), Qt::Key_Z, Qt::NoModifier); // a repeat while held
    QTest::keyRelease(&EditX::instance(), Qt::Key_Z);
    EXPECT_EQ(heard(instrument, 2), (QList<QByteArray>{hex("90 24 64"), hex("80 24 64")}));

    VPiano& piano = VPiano::instance();
    piano.show();
    QTest::keyClick(&piano, Qt::Key_P); // an octave up
    QTest::keyPress(&piano, Qt::Key_C);
    QTest::keyClick(&piano, Qt::Key_O); // and down again while the note sounds
    QTest::keyRelease(&piano, Qt::Key_C);
    EXPECT_EQ(heard(instrument, 4).mid(2), (QList<QByteArray>{hex("90 34 64"), hex("80 34 64")}));
}

TEST_F(PerformanceOnJack, APadDragSendsItsFourParametersInSlotOrder)
{
    Declarations::LoadLabels();
    New_Fun_Module::Construct_MH();
    Instrument instrument;
    connectInstrument();

    PadControl& pad = *MousePad::instance().PadC;
    pad.Set_Preset(0);
    QList<QByteArray> expected;
    for (long long byte : {pad.PadPC->Par_Pad_XA(), pad.PadPC->Par_Pad_XB(), pad.PadPC->Par_Pad_YA(),
                           pad.PadPC->Par_Pad_YB()}) {
        const KelVirCont& c = *Module_GenSupport::ParV[size_t(byte)];
        expected << fixture::nrpnPackets(c.NRPN, c.Max);
    }
    pointer::press(*pad.P_A_D, {100, 100});
    pointer::send(*pad.P_A_D, QEvent::MouseMove, {300, -300}, Qt::NoButton, Qt::LeftButton);
    pointer::release(*pad.P_A_D, {300, -300});
    EXPECT_EQ(heard(instrument, 16), expected);
}
