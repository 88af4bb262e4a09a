// The device watch while the MIDI setup window is closed: an instrument
// unplugged and plugged in again is connected again by name in both
// directions, without anyone opening the window.

#include "support/MidiFixture.h"

#include "core/app/Declaration_Module.h"
#include "core/midi/MIDIInPortInClass.h"
#include "core/setup/MidiSetup.h"

#include <QTest>


namespace {

// The watch looks once a second: its deadline is generous.
constexpr int kWatchDeadlineMs = 15000;

class DeviceWatch : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        MIDI_Module::Win_MIDI_IO = false;
        MIDI_Module::MIDI_IN_STRING = QStringLiteral("Zuvov:Zuvov Out");
        MIDI_Module::MIDI_OUT_STRING = QStringLiteral("Zuvov:Zuvov In");
        MIDI_Module::MIDI_KBD_STRING.clear();
        Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
        MIDI_OSX_Module::Initialize_MIDI_OSX();
    }

    void TearDown() override
    {
        MIDI_OSX_Module::KillMIDI_OSX();
        MidiFixture::TearDown();
    }

    static LoopbackMidiBackend& midi() { return TestEnvironment::midi(); }
    static QString instrumentInput() { return midi().connectedSource(MIDI_OSX_Module::MIDIOSXPortIN->number()); }

    SimulatedInstrument synth; // made before the program starts: its ports come first
};

TEST_F(DeviceWatch, AnInstrumentPluggedInAgainWhileTheWindowIsClosedIsHeardAndReachedAgain)
{
    ASSERT_EQ(instrumentInput(), SimulatedInstrument::OUTPUT);

    // Unplugged: its ports and connections leave the service.
    midi().removeEndpoint(MidiBackend::Sources, SimulatedInstrument::OUTPUT);
    midi().removeEndpoint(MidiBackend::Destinations, SimulatedInstrument::INPUT);
    ASSERT_TRUE(QTest::qWaitFor([] { return MIDI_Module::MIDI_IN_NUMBER == -1; }, kWatchDeadlineMs))
        << "the watch never noticed";
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, QStringLiteral("Zuvov:Zuvov Out")) << "remembered by name";

    // Plugged in again under the same names, the window still closed.
    midi().addSource(SimulatedInstrument::OUTPUT, QStringLiteral("Zuvov"));
    midi().addDestination(SimulatedInstrument::INPUT, QStringLiteral("Zuvov"));
    ASSERT_TRUE(QTest::qWaitFor([] { return instrumentInput() == SimulatedInstrument::OUTPUT; }, kWatchDeadlineMs))
        << "the input was not connected again";
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 0);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 0);

    // What the instrument sends reaches the program, and what the program
    // sends reaches the instrument.
    MIDI_Module::PAR_LSB = 255;
    synth.send(hex("B0 62 05"));
    synth.deliver();
    EXPECT_EQ(MIDI_Module::PAR_LSB, 5) << "nothing came in";
    MIDI_Module::Poll();
    synth.deliver();
    EXPECT_EQ(synth.sysex, QList<QByteArray>{hex("F0 7E 7F 06 01 F7")});
}

} // namespace
