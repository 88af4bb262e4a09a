// The program's MIDI client over the in-memory MIDI service: listing, the
// reconnection of saved choices at start-up, activation, sending and quitting.

#include "core/app/Declaration_Module.h"
#include "core/app/NewRejModule.h"
#include "core/midi/MIDI_Module.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "core/midi/Program_Module.h"
#include "core/params/ModuleNew.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace MIDI_Module;
using namespace MIDI_OSX_Module;

// Takes ints because values such as 0xF0 do not fit a signed char, and a braced list of char would
// not compile with them.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// The first three lines hold the chosen numbers, the input's first, and the next three the texts
// for input, keyboard and output. A missing file gives an empty list, which then fails the
// comparison.
QStringList settingsLines()
{
    QFile f(NewRejModule::app_App_Path() + QStringLiteral("deviridad.ini"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

class MidiClientModule : public ::testing::Test {
protected:
    LoopbackMidiBackend& midi = TestEnvironment::midi();

    void SetUp() override
    {
        ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
        QFile::remove(NewRejModule::app_App_Path() + QStringLiteral("deviridad.ini"));
    }

    // The choices a previous run saved, then the start-up.
    void startWithSaved(const QString& in, const QString& kbd, const QString& out)
    {
        // All three numbers are saved as 0, so a choice of -1 or of another device shows that
        // start-up goes by the saved text and not by the number.
        MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = 0;
        MIDI_IN_STRING = in;
        MIDI_KBD_STRING = kbd;
        MIDI_OUT_STRING = out;
        Declaration_Module::ReadWriteMIDI(ReadWrite::Write);
        // Cleared after the write, so the texts that start-up works with have to come from the
        // settings file.
        MIDI_IN_STRING = MIDI_KBD_STRING = MIDI_OUT_STRING = QString();
        Initialize_MIDI_OSX();
    }

    // The source connected to the synthesizer input (port 0) and the master keyboard (port 1).
    QString synthSource() const { return midi.connectedSource(0); }
    QString keyboardSource() const { return midi.connectedSource(1); }
};

// Finding no device sets the numbers to -1 but must not wipe the saved texts, which the quit
// writes back for a later start. The -1 lines, saved as 0 before, show that the file was written
// anew.
TEST_F(MidiClientModule, WithNoDevicesNothingIsChosenAndTheSavedChoicesSurviveQuit)
{
    startWithSaved(QStringLiteral("Zuvov:In"), QStringLiteral("Keys:Out"), QStringLiteral("Zuvov:Out"));

    EXPECT_EQ(midi.clientName(), QStringLiteral("Zuvov Varnel"));
    EXPECT_EQ(midi.outputPortName(), QStringLiteral("outport"));
    EXPECT_EQ(midi.inputPortNames(), QStringList({QStringLiteral("inport"), QStringLiteral("inport")}));
    EXPECT_EQ(MIDIPORT_IN_COUNT, 0);
    EXPECT_EQ(MIDIPORT_OUT_COUNT, 0);
    EXPECT_TRUE(realSources.isEmpty());
    EXPECT_TRUE(realDestinations.isEmpty());
    EXPECT_EQ(MIDI_IN_NUMBER, -1);
    EXPECT_EQ(MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MIDI_KBD_NUMBER, -1);
    EXPECT_EQ(synthSource(), QString());
    EXPECT_EQ(keyboardSource(), QString());

    MIDIActionOutCC(0xB0, 7, 100);
    EXPECT_TRUE(midi.sent().isEmpty()) << "no output chosen: nothing reaches a device";

    KillMIDI_OSX();
    const QStringList lines = settingsLines();
    EXPECT_EQ(lines.mid(0, 6), QStringList({"-1", "-1", "-1", "Zuvov:In", "Keys:Out", "Zuvov:Out"}));
    EXPECT_FALSE(midi.clientOpen());
}

TEST_F(MidiClientModule, SavedEntriesChooseTheMatchingDevices)
{
    midi.addDestination(QStringLiteral("X"));
    midi.addDestination(QStringLiteral("N"), QStringLiteral("M"));
    midi.addSource(QStringLiteral("Keys"), QStringLiteral("Master"));
    midi.addSource(QStringLiteral("Out"), QStringLiteral("Zuvov"));
    // Matching ignores case: "zuvov:OUT" finds "Zuvov:Out", source number 1.
    startWithSaved(QStringLiteral("zuvov:OUT"), QStringLiteral("Master:Keys"), QStringLiteral("M:N"));

    // An entry reads manufacturer, colon, name, with nothing before the colon when there is no
    // manufacturer. The devices begin at index 1 of the list while their numbers begin at 0, so
    // output number 1 is "M:N" at index 2.
    EXPECT_EQ(MIDIPORT_OUT_NAME.mid(1, 2), QStringList({":X", "M:N"}));
    EXPECT_EQ(MIDIPORT_IN_NAME.mid(1, 2), QStringList({"Master:Keys", "Zuvov:Out"}));
    EXPECT_EQ(MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(MIDI_IN_NUMBER, 1);
    EXPECT_EQ(MIDI_KBD_NUMBER, 0);
    EXPECT_EQ(MIDI_OUT_STRING, QStringLiteral("M:N"));
    EXPECT_EQ(MIDI_IN_STRING, QStringLiteral("Zuvov:Out")) << "the text as listed, not as saved";
    EXPECT_EQ(synthSource(), QStringLiteral("Out"));
    EXPECT_EQ(keyboardSource(), QStringLiteral("Keys"));

    // 300 is 0x12C, and a message carries single bytes, so the low one, 0x2C, goes out.
    MIDIActionOutCC(176, 7, 300);
    ASSERT_EQ(midi.sent().size(), 1);
    EXPECT_EQ(midi.sent()[0].destination, QStringLiteral("N"));
    EXPECT_EQ(midi.sent()[0].bytes, bytes({0xB0, 0x07, 0x2C}));

    // What the chosen sources send reaches the input filter and the pass-through.
    midi.clearSent();
    Program_Module::Cur_SBn = 0;
    // Controller 0x20 with value 2 from the synthesizer input makes bank 2 current and is not sent
    // on; the keyboard's note goes unchanged to the chosen output. That makes one sent message for
    // two received.
    midi.inject(QStringLiteral("Out"), bytes({0xB0, 0x20, 0x02}));
    midi.inject(QStringLiteral("Keys"), bytes({0x91, 0x3C, 0x64}));
    midi.deliverPending();
    EXPECT_EQ(Program_Module::Cur_SBn, 2);
    ASSERT_EQ(midi.sent().size(), 1);
    EXPECT_EQ(midi.sent()[0].destination, QStringLiteral("N"));
    EXPECT_EQ(midi.sent()[0].bytes, bytes({0x91, 0x3C, 0x64}));
}

TEST_F(MidiClientModule, OfEqualEntriesTheLastWinsAndOneSourceCanServeBothInputs)
{
    // Two identical devices give the same entry.
    midi.addSource(QStringLiteral("A"), QStringLiteral("Twin"));
    midi.addSource(QStringLiteral("B"));
    midi.addSource(QStringLiteral("A"), QStringLiteral("Twin"));
    startWithSaved(QStringLiteral("Twin:A"), QStringLiteral("twin:a"), QString());

    EXPECT_EQ(MIDI_IN_NUMBER, 2);
    EXPECT_EQ(MIDI_KBD_NUMBER, 2);
    // Sources 0 and 2 have the same name, so synthSource() cannot tell them apart; comparing the
    // endpoints themselves shows that the last one was taken.
    EXPECT_EQ(currentSource, realSources.at(2));
    EXPECT_EQ(currentSourceKBD, realSources.at(2));
    EXPECT_EQ(synthSource(), QStringLiteral("A"));
    EXPECT_EQ(keyboardSource(), QStringLiteral("A"));
}

TEST_F(MidiClientModule, EntriesNameTheConnectedDevices)
{
    // The third argument names the devices connected to the endpoint. They are joined with a comma
    // and follow a second colon; without any, that part is left out, as in ":Bare".
    midi.addSource(QStringLiteral("N"), QStringLiteral("M"),
                   {QStringLiteral("A"), QStringLiteral("B")});
    midi.addSource(QStringLiteral("Bare"));
    startWithSaved(QString(), QString(), QString());
    EXPECT_EQ(MIDIPORT_IN_NAME.mid(1, 2), QStringList({"M:N:A, B", ":Bare"}));

    // IDs of 0 and IDs that find nothing add no name.
    const auto unknown = std::make_shared<MidiEndpoint>(
        MidiEndpointInfo{QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("M"), {}},
        QList<qint32>{0, 12345});
    EXPECT_EQ(GetEndpointNames(unknown), QString());
    EXPECT_EQ(GetEndpointNames(realSources.at(0)), QStringLiteral("A, B"));
}

TEST_F(MidiClientModule, SysexSliceGoesOutAsOnePacketUnchanged)
{
    midi.addDestination(QStringLiteral("Synth"), QStringLiteral("Zuvov"));
    startWithSaved(QString(), QString(), QStringLiteral("Zuvov:Synth"));

    // The slice starts with 0xF0 but has no 0xF7, since the mask keeps the other bytes at 0x7F or
    // below (128 becomes 0). It must go out without being completed, split or dropped.
    QByteArray slice(256, '\0');
    slice[0] = char(0xF0);
    for (int i = 1; i < slice.size(); ++i)
        slice[i] = char(i & 0x7F);
    MIDIActionOutSYX(slice);
    ASSERT_EQ(midi.sent().size(), 1);
    EXPECT_EQ(midi.sent()[0].bytes, slice);
}

TEST_F(MidiClientModule, ActivationsFollowTheChosenNumbers)
{
    midi.addSource(QStringLiteral("S0"));
    midi.addSource(QStringLiteral("S1"));
    midi.addDestination(QStringLiteral("D0"));
    startWithSaved(QStringLiteral(":S1"), QStringLiteral(":S0"), QStringLiteral(":D0"));
    ASSERT_EQ(synthSource(), QStringLiteral("S1"));

    // A number beyond the listing: the port lets go of its source, the text stays.
    MIDI_IN_NUMBER = 5;
    MIDI_IN_OSX_ACTIVATE();
    EXPECT_EQ(synthSource(), QString());
    EXPECT_EQ(MIDI_IN_STRING, QStringLiteral(":S1"));
    MIDI_OUT_NUMBER = 5;
    // Input and output differ here: a number past the list disconnects the input, while the output
    // keeps its earlier destination and goes on sending to it.
    MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(MIDI_OUT_STRING, QStringLiteral(":D0"));
    MIDIActionOutCC(0x90, 60, 100);
    EXPECT_EQ(midi.sent().size(), 1) << "sends still go to the destination chosen before";

    MIDI_IN_NUMBER = 0;
    MIDI_IN_OSX_ACTIVATE();
    EXPECT_EQ(synthSource(), QStringLiteral("S0"));
    EXPECT_EQ(MIDI_IN_STRING, QStringLiteral(":S0"));

    // -1 chooses none and clears the text.
    MIDI_IN_NUMBER = MIDI_KBD_NUMBER = MIDI_OUT_NUMBER = -1;
    // Unlike a number past the list, -1 also clears the text and stops the output.
    MIDI_IN_OSX_ACTIVATE();
    MIDI_KBD_OSX_ACTIVATE();
    MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(synthSource(), QString());
    EXPECT_EQ(keyboardSource(), QString());
    EXPECT_EQ(MIDI_IN_STRING, QString());
    EXPECT_EQ(MIDI_KBD_STRING, QString());
    EXPECT_EQ(MIDI_OUT_STRING, QString());
    // The message sent after the out-of-range choice is still in the log and would fail the check
    // below.
    midi.clearSent();
    MIDIActionOutCC(0x90, 60, 100);
    EXPECT_TRUE(midi.sent().isEmpty());
}

TEST_F(MidiClientModule, RelistingKeepsChoicesAndConnectionsAndHasNoFixedLimit)
{
    midi.addSource(QStringLiteral("S0"));
    midi.addSource(QStringLiteral("S1"));
    startWithSaved(QStringLiteral(":S1"), QString(), QString());
    ASSERT_EQ(MIDI_IN_NUMBER, 1);

    for (int i = 2; i < 80; ++i)
        midi.addSource(QStringLiteral("S%1").arg(i));
    // Start-up listed two sources; this call finds 80 and leaves the choice and the connection
    // alone, so number 1 still means S1. Source k must stand at k in realSources and at k + 1 in
    // the name list, or a number would pick the wrong device.
    GetDeviceNamesOSX();
    ASSERT_EQ(MIDIPORT_IN_COUNT, 80);
    ASSERT_EQ(realSources.size(), 80);
    for (int k = 0; k < 80; ++k) {
        ASSERT_TRUE(realSources.at(k));
        EXPECT_EQ(realSources.at(k)->info().id, QStringLiteral("S%1").arg(k));
        EXPECT_EQ(MIDIPORT_IN_NAME.value(k + 1), QStringLiteral(":S%1").arg(k));
    }
    EXPECT_EQ(MIDI_IN_NUMBER, 1);
    EXPECT_EQ(synthSource(), QStringLiteral("S1"));

    MIDI_IN_NUMBER = 79;
    MIDI_IN_OSX_ACTIVATE();
    EXPECT_EQ(synthSource(), QStringLiteral("S79"));
    EXPECT_EQ(MIDI_IN_STRING, QStringLiteral(":S79"));
}

TEST_F(MidiClientModule, ARefusedClientIsReportedAndStartUpGoesOn)
{
    // Set before start-up, which is when the client is created. S0 exists but is not listed, so
    // nothing matches, and the saved text must still be in the file after the quit.
    midi.setRefuseClient(true);
    midi.addSource(QStringLiteral("S0"));
    startWithSaved(QStringLiteral(":S0"), QString(), QString());
    EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList({"Couldn't create a MIDI Client..."}));
    EXPECT_EQ(MIDIPORT_IN_COUNT, 0) << "a refused client lists nothing";
    EXPECT_EQ(MIDI_IN_NUMBER, -1);
    EXPECT_EQ(synthSource(), QString());
    MIDIActionOutSYX(bytes({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
    EXPECT_TRUE(midi.sent().isEmpty());
    KillMIDI_OSX();
    EXPECT_EQ(settingsLines().value(3), QStringLiteral(":S0"));
}

TEST_F(MidiClientModule, AServiceSlowToAnswerIsToldAfterAFewSecondsAndTheSavedDevicesComeUpWhenItAnswers)
{
    // Time now moves by advance() alone, so the limit can be tested to the millisecond without a
    // real wait.
    TestEnvironment::holdTime(true);
    midi.answerLater(true);
    midi.addSource(QStringLiteral("S0"));
    midi.addDestination(QStringLiteral("D0"));
    startWithSaved(QStringLiteral(":S0"), QString(), QStringLiteral(":D0"));
    EXPECT_TRUE(midi.clientUnanswered()) << "start-up went on without waiting";
    EXPECT_TRUE(ClientOpening());
    EXPECT_EQ(synthSource(), QString());
    MIDIActionOutCC(0xB0, 7, 1);
    EXPECT_TRUE(midi.sent().isEmpty()) << "nothing reaches a device meanwhile";

    // One millisecond short of the limit nothing may be told; the next one brings the message.
    TestEnvironment::advance(kClientWaitToldMs - 1);
    EXPECT_TRUE(TestEnvironment::dialogs().messages().isEmpty());
    TestEnvironment::advance(1);
    const QStringList told = TestEnvironment::dialogs().messages();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("The MIDI service has not answered for a few seconds")));

    // The answer itself completes the start-up: the saved input and output are chosen and
    // connected without another call from the test.
    midi.answerClient();
    EXPECT_FALSE(ClientOpening());
    EXPECT_EQ(MIDI_IN_NUMBER, 0);
    EXPECT_EQ(MIDI_OUT_NUMBER, 0);
    EXPECT_EQ(synthSource(), QStringLiteral("S0"));
    MIDIActionOutCC(0xB0, 7, 2);
    EXPECT_EQ(midi.sentBytes(), bytes({0xB0, 7, 2}));
    EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1);

    // One that answers within the few seconds is not told; one that then
    // refuses is told as a refusal at once.
    KillMIDI_OSX();
    TestEnvironment::dialogs().clear();
    startWithSaved(QStringLiteral(":S0"), QString(), QStringLiteral(":D0"));
    // The refusal comes a millisecond before the limit. Running on past it shows that the wait was
    // called off by the answer, since the refusal stays the only message.
    TestEnvironment::advance(kClientWaitToldMs - 1);
    midi.setRefuseClient(true);
    midi.answerClient();
    TestEnvironment::advance(kClientWaitToldMs);
    EXPECT_EQ(TestEnvironment::dialogs().messages(), QStringList({"Couldn't create a MIDI Client..."}));
    EXPECT_EQ(synthSource(), QString());

    // A quit while the service has not answered closes the client unanswered
    // and keeps the saved devices.
    midi.setRefuseClient(false);
    startWithSaved(QStringLiteral(":S0"), QString(), QStringLiteral(":D0"));
    KillMIDI_OSX();
    EXPECT_FALSE(midi.clientUnanswered());
    EXPECT_EQ(settingsLines().value(3), QStringLiteral(":S0"));
    // Were the wait still running after the quit, it would end here and add a second message to
    // the refusal left from before.
    TestEnvironment::advance(kClientWaitToldMs);
    EXPECT_EQ(TestEnvironment::dialogs().messages().size(), 1) << "nothing is told after the quit";
}

TEST_F(MidiClientModule, QuitWritesTheChoicesInEffectAndClosesEverything)
{
    midi.addSource(QStringLiteral("S0"));
    midi.addSource(QStringLiteral("S1"));
    midi.addDestination(QStringLiteral("D0"));
    startWithSaved(QStringLiteral(":S0"), QString(), QStringLiteral(":D0"));
    MIDI_IN_NUMBER = 1;
    MIDI_IN_OSX_ACTIVATE();
    MIDI_KBD_NUMBER = 0;
    MIDI_KBD_OSX_ACTIVATE();

    // Both inputs were changed after start-up, the keyboard from none to S0. The file must hold
    // these later choices: input 1 with ":S1", keyboard 0 with ":S0" and output 0 with ":D0".
    KillMIDI_OSX();
    EXPECT_EQ(settingsLines().mid(0, 6), QStringList({"1", "0", "0", ":S1", ":S0", ":D0"}));
    EXPECT_FALSE(midi.clientOpen());
    EXPECT_EQ(synthSource(), QString());
    EXPECT_EQ(keyboardSource(), QString());
    MIDIActionOutCC(0xB0, 7, 1);
    EXPECT_TRUE(midi.sent().isEmpty()) << "nothing is sent after quit";
}

} // namespace
