// The port rules of the MIDI setup window without the window: a stored port
// found again in a new listing, a device that comes back connected again, the
// master keyboard kept off the instrument's source, the channel choice and
// the note-off poll.

#include "support/MidiFixture.h"

#include "core/app/Declaration_Module.h"
#include "core/globals/PGlobals_Module.h"
#include "core/midi/MIDIInPortInClass.h"
#include "core/midi/MIDIInPortKbdClass.h"
#include "core/performance/Key_Piano_Module.h"
#include "core/performance/Key_Play_Module.h"
#include "core/setup/MidiSetup.h"
#include "platform/KeyState.h"

namespace {

// Checks which zero-based row a stored port gets in a new listing, from its old number and its
// entry text together. The text decides wherever there is one; the number alone counts only when
// the text is empty.
TEST(StoredPortRow, FindsThePortByItsEntryTextElseByItsRow)
{
    // Row r of the listing is names[r + 1]: entry 0 is blank and no port, so these four strings go
    // with a count of 3. "A:one" stands at rows 0 and 2 to tell a kept row from a searched one.
    const QStringList names{QString(), QStringLiteral("A:one"), QStringLiteral("B:two"), QStringLiteral("A:one")};
    struct Case {
        long long number;
        const char* entry;
        long long count;
        long long row;
    };
    // For {1, "A:one"} row 1 shows "B:two", so the search runs and gives row 2, not row 0. With no
    // text a number holds from 0 to count - 1: 1 stays, 3 and -1 give -1.
    const Case cases[] = {
        {0, "A:one", 3, 0},   // still at its row
        {2, "A:one", 3, 2},   // its row shows it too
        {1, "A:one", 3, 2},   // moved: the last row that shows it
        {-1, "b:TWO", 3, 1},  // letter case ignored; a lost port is found again
        {0, "C:three", 3, -1}, // gone
        {1, "", 3, 1},        // no text: the row while the listing has it
        {3, "", 3, -1},
        {-1, "", 3, -1},
        {0, "A:one", 0, -1},  // nothing listed
    };
    for (const Case& c : cases)
        EXPECT_EQ(MidiSetup::StoredPortRow(names, c.count, c.number, QString::fromLatin1(c.entry)), c.row)
            << c.number << " " << c.entry;
}

class PortRules : public MidiFixture {
protected:
    // The synth member is constructed before SetUp runs, so its source is row 0 and "Keys Out" row
    // 1. The port names are written to the settings before Initialize_MIDI_OSX, after which the
    // tests expect all three ports to be open.
    void SetUp() override
    {
        MidiFixture::SetUp();
        midi().addSource(QStringLiteral("Keys Out"), QStringLiteral("Keys"));
        MIDI_Module::MIDI_IN_STRING = QStringLiteral("Zuvov:Zuvov Out");
        MIDI_Module::MIDI_OUT_STRING = QStringLiteral("Zuvov:Zuvov In");
        MIDI_Module::MIDI_KBD_STRING = QStringLiteral("Keys:Keys Out");
        Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
        MIDI_OSX_Module::Initialize_MIDI_OSX();
    }

    static LoopbackMidiBackend& midi() { return TestEnvironment::midi(); }
    // Asks the backend what the port is really connected to, so a test does not rely on the
    // program's own row numbers. The answer is the bare endpoint name, without the "Zuvov:" of the
    // entry text, and empty when nothing is connected.
    static QString instrumentInput() { return midi().connectedSource(MIDI_OSX_Module::MIDIOSXPortIN->number()); }
    static QString keyboardInput() { return midi().connectedSource(MIDI_OSX_Module::MIDIOSXPortKbd->number()); }

    // Changes only the backend. The program's numbers stay as they were until a test refreshes or
    // initializes.
    void unplugInstrument()
    {
        midi().removeEndpoint(MidiBackend::Sources, SimulatedInstrument::OUTPUT);
        midi().removeEndpoint(MidiBackend::Destinations, SimulatedInstrument::INPUT);
    }
    // The ports return at the end of the lists: with the keyboard present the source is now row 1
    // instead of 0, while the destination, the only one, is row 0 again.
    void plugInstrument()
    {
        midi().addSource(SimulatedInstrument::OUTPUT, QStringLiteral("Zuvov"));
        midi().addDestination(SimulatedInstrument::INPUT, QStringLiteral("Zuvov"));
    }

    SimulatedInstrument synth; // made before the program starts: its ports come first
};

TEST_F(PortRules, ADeviceThatGoesIsForgottenByRowAndConnectedAgainWhenItComesBack)
{
    ASSERT_EQ(instrumentInput(), SimulatedInstrument::OUTPUT);
    ASSERT_EQ(keyboardInput(), QStringLiteral("Keys Out"));
    EXPECT_FALSE(MidiSetup::DeviceList_Changed());

    unplugInstrument();
    EXPECT_TRUE(MidiSetup::DeviceList_Changed());
    MidiSetup::RefreshDevices();
    // The refresh has made the new listing the one to compare with, so the same change is not
    // reported twice.
    EXPECT_FALSE(MidiSetup::DeviceList_Changed());
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, -1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 0) << "the keyboard moved up a row";
    EXPECT_EQ(keyboardInput(), QStringLiteral("Keys Out")) << "and stays connected";
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, QStringLiteral("Zuvov:Zuvov Out")) << "the choice is kept by name";
    EXPECT_EQ(instrumentInput(), QString());

    plugInstrument();
    MidiSetup::RefreshDevices();
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 0);
    EXPECT_EQ(instrumentInput(), SimulatedInstrument::OUTPUT);
    // The poll sends the device inquiry. Its arrival at the instrument proves the output
    // connection, which a correct row number alone would not.
    MIDI_Module::Poll();
    synth.deliver();
    ASSERT_FALSE(synth.sysex.isEmpty()) << "the output reaches the instrument again";
    EXPECT_EQ(synth.sysex.last(), hex("F0 7E 7F 06 01 F7"));

    // A refresh with nothing changed connects nothing anew: every role keeps
    // the endpoint it was connected to, though the listing is made afresh.
    midi().clearSent();
    // Plain addresses are noted so that the comparison after the refresh is by identity; an
    // endpoint opened anew under the same name would not pass.
    const MidiEndpoint* input = MIDI_OSX_Module::currentSource.get();
    const MidiEndpoint* output = MIDI_OSX_Module::currentDest.get();
    const MidiEndpoint* keyboard = MIDI_OSX_Module::currentSourceKBD.get();
    MidiSetup::RefreshDevices();
    EXPECT_EQ(instrumentInput(), SimulatedInstrument::OUTPUT);
    EXPECT_EQ(MIDI_OSX_Module::currentSource.get(), input);
    EXPECT_EQ(MIDI_OSX_Module::currentDest.get(), output);
    EXPECT_EQ(MIDI_OSX_Module::currentSourceKBD.get(), keyboard);
    // Shows that the listing was rebuilt. Without this, the equal addresses above could also come
    // from a refresh that did nothing.
    EXPECT_NE(MIDI_OSX_Module::realSources.value(1).get(), input) << "the listing's endpoints are new";
}

TEST_F(PortRules, ADeviceSavedLastTimeIsConnectedOnceItIsPluggedIn)
{
    unplugInstrument();
    // Starts the MIDI side a second time with the instrument absent but its name still saved, as
    // when the program is started before the device is plugged in.
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, -1);
    EXPECT_EQ(instrumentInput(), QString());
    plugInstrument();
    MidiSetup::RefreshDevices();
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 1);
    EXPECT_EQ(instrumentInput(), SimulatedInstrument::OUTPUT);
}

TEST_F(PortRules, PortsBackUnderTheirNamesUnwatchedAreConnectedAnewInBothDirectionsWhenTheWindowOpens)
{
    // No refresh runs between the two calls, so the program does not notice the change and still
    // holds connections to ports that are gone.
    unplugInstrument();
    plugInstrument();
    MIDI_Module::Poll();
    synth.deliver();
    ASSERT_TRUE(synth.sysex.isEmpty()) << "the output's connection went with the port";

    // Has to precede the refresh: a refresh by itself keeps the endpoint of a role it finds
    // unchanged.
    MidiSetup::ConnectAnewAtNextRefresh();
    MidiSetup::RefreshDevices();
    EXPECT_EQ(instrumentInput(), SimulatedInstrument::OUTPUT);
    EXPECT_EQ(keyboardInput(), QStringLiteral("Keys Out"));
    MIDI_Module::Poll();
    synth.deliver();
    EXPECT_EQ(synth.sysex, QList<QByteArray>{hex("F0 7E 7F 06 01 F7")});
}

TEST_F(PortRules, TheMasterKeyboardIsKeptOffTheInstrumentsSource)
{
    // Rows: 0 the instrument, 1 the keyboard. Each case starts with the
    // instrument on row 0 and the keyboard open on row 1.
    struct Case {
        const char* what;
        std::function<bool()> act; // returns what the box shows
        bool ticked;
        long long keyboardNumber;
        const char* keyboardSource;
    };
    // A closed keyboard has number -1 and no source. A refused tick only shows the box unticked:
    // with no rows, or on the instrument's row, the keyboard opened at the start of the case stays
    // on row 1. ChooseInput answers the other way round, true when the keyboard had to give way,
    // hence the negation.
    const Case cases[] = {
        {"keyboard row, box ticked", [] { return MidiSetup::ChooseKeyboardRow(1, -1, true); }, true, 1, "Keys Out"},
        {"instrument's row for the keyboard", [] { return MidiSetup::ChooseKeyboardRow(0, -1, true); }, false, -1, ""},
        {"rows equal in both lists", [] { return MidiSetup::ChooseKeyboardRow(1, 1, true); }, false, -1, ""},
        {"a row while unticked", [] { return MidiSetup::ChooseKeyboardRow(1, -1, false); }, false, -1, ""},
        {"box unticked", [] { return MidiSetup::KeyboardBoxClicked(false, 1, 0); }, false, -1, ""},
        {"box ticked, no keyboard row", [] { return MidiSetup::KeyboardBoxClicked(true, -1, 0); }, true, 1, "Keys Out"},
        {"box ticked, no rows at all", [] { return MidiSetup::KeyboardBoxClicked(true, -1, -1); }, false, 1, "Keys Out"},
        {"box ticked on the instrument's row", [] { return MidiSetup::KeyboardBoxClicked(true, 0, -1); }, false, 1,
         "Keys Out"},
        {"instrument input on the keyboard's source",
         [] { return !MidiSetup::ChooseInput(1, -1, true); }, false, -1, ""},
    };
    for (const Case& c : cases) {
        // Set up again for each case, since the one before may have closed the keyboard. The
        // number comes before its activate call, which connects the row it names.
        MIDI_Module::MIDI_IN_NUMBER = 0;
        MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
        MIDI_Module::MIDI_KBD_NUMBER = 1;
        MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
        EXPECT_EQ(c.act(), c.ticked) << c.what;
        EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, c.keyboardNumber) << c.what;
        EXPECT_EQ(keyboardInput(), QString::fromLatin1(c.keyboardSource)) << c.what;
        // Giving up the keyboard clears its name too, unlike unplugging the instrument, which
        // keeps the name for the reconnection.
        EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING.isEmpty(), c.keyboardNumber < 0) << c.what;
    }
}

TEST_F(PortRules, TheKeyboardComingBackOnTheInstrumentsSourceStaysClosed)
{
    // The keyboard's port vanished, and the user chose its source for the instrument.
    midi().removeEndpoint(MidiBackend::Sources, QStringLiteral("Keys Out"));
    MidiSetup::RefreshDevices();
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, -1);
    midi().addSource(QStringLiteral("Keys Out"), QStringLiteral("Keys"));
    // Makes row 1 stand for "Keys Out" again before it is chosen. RefreshDevices is left until
    // after the choice, because it is the step that must not reopen the keyboard.
    MIDI_OSX_Module::GetDeviceNamesOSX();
    MidiSetup::ChooseInput(1, -1, false);
    MidiSetup::RefreshDevices();
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, -1);
    EXPECT_EQ(keyboardInput(), QString());
    EXPECT_EQ(instrumentInput(), QStringLiteral("Keys Out"));
}

TEST_F(PortRules, TheChannelChoiceSendsPerModel)
{
    synth.connectProgram();
    Key_Piano_Module::MIDI_CH = 0;
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
    MidiSetup::ChannelChosen(16);
    // NRPN 3 * 128 + 2 = 386 with value 0 * 128 + 16 = 16. The choice counts from 1 and MIDI_CH
    // from 0, so 16 is stored as 15. The message still goes out on the old channel: B0 here, BF
    // for the next choice.
    EXPECT_EQ(sent(), (QList<QByteArray>{hex("B0 63 03"), hex("B0 62 02"), hex("B0 06 00"), hex("B0 26 10")}));
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 15);
    EXPECT_EQ(PGlobals_Module::MAIN_PAR[2], 16);

    TestEnvironment::midi().clearSent();
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_X4;
    MidiSetup::ChannelChosen(1);
    ASSERT_FALSE(sent().isEmpty());
    EXPECT_EQ(sent().first(), hex("BF 63 03"));
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 0);
}

TEST_F(PortRules, TheNoteOffPollEndsEveryTypedNoteWhoseKeyIsUp)
{
    synth.connectProgram();
    QList<int> down{6, 45};
    // The list is captured by reference, so assigning to down is enough to release keys for the
    // next poll.
    Platform::setKeyStateSource([&](int code) { return down.contains(code); });
    Key_Piano_Module::octave = 120;
    Key_Piano_Module::MIDIVolume = 90;
    // The first argument is added to octave: 120 + 0 is 78 hex, while 120 + 9 = 129 is limited to
    // 127, 7F hex. The second is the key code that indexes NOTE_KEY.
    Key_Play_Module::Play_Key_Note_On(0, 6);
    Key_Play_Module::Play_Key_Note_On(9, 45);
    Key_Play_Module::NOTE_KEY[32] = true; // u, a step key: no note
    EXPECT_EQ(sent(), (QList<QByteArray>{hex("90 78 5A"), hex("90 7F 5A")}));
    // The poll returns true while a typed note is still held. It clears the step key's flag
    // without sending anything, so the count stays at 2.
    EXPECT_TRUE(MidiSetup::NoteOffPoll());
    ASSERT_EQ(sent().size(), 2);
    down = {6};
    EXPECT_TRUE(MidiSetup::NoteOffPoll());
    ASSERT_EQ(sent().size(), 3);
    EXPECT_EQ(sent().last(), hex("80 7F 5A")) << "a note above 127 is 127";
    EXPECT_FALSE(Key_Play_Module::NOTE_KEY[45]);
    EXPECT_FALSE(Key_Play_Module::NOTE_KEY[32]);
    down = {};
    EXPECT_FALSE(MidiSetup::NoteOffPoll());
    ASSERT_EQ(sent().size(), 4);
    EXPECT_EQ(sent().last(), hex("80 78 5A"));
    // The key source refers to the local list, so it is removed before that list goes away.
    Platform::setKeyStateSource({});
}

} // namespace
