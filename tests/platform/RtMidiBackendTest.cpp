// What the MIDI back ends decide on their own: how system-exclusive slices
// are joined, how port names become endpoint descriptions, and which back end
// the environment chooses.

#include "platform/DefaultMidiBackend.h"
#include "platform/JackMidiBackend.h"
#include "platform/RtMidiBackend.h"
#include "platform/SysexJoiner.h"

#include <gtest/gtest.h>

namespace {

// Checks system-exclusive joining, port descriptions, own-port recognition and the choice of back
// end against literal inputs and results. Packets written as hex text become byte arrays, run
// through a SysexJoiner and come back as one list to compare. The port and environment tests call
// functions directly and make no back end object. Only the environment test changes state outside
// its own body.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// One feed can release no message, one or several, so the results are strung together. A case
// checks what went out and in what order, not which packet released it.
QList<QByteArray> feedAll(SysexJoiner& joiner, const QList<QByteArray>& packets)
{
    QList<QByteArray> out;
    for (const QByteArray& p : packets)
        out += joiner.feed(p);
    return out;
}

TEST(SysexJoiner, JoinsSlicesUntilTheEndAndPassesEverythingElse)
{
    // In the real-time case F8 comes out ahead of the message it interrupts, because it passes at
    // once while F0 01 25 waits for 05 F7.
    const struct {
        const char* what;
        QList<QByteArray> packets;
        QList<QByteArray> sent;
        bool open;
    } cases[] = {
        {"a whole message", {hex("F00125050001F7")}, {hex("F00125050001F7")}, false},
        {"slices", {hex("F00125"), hex("0203"), hex("04F7")}, {hex("F00125020304F7")}, false},
        {"a short message", {hex("B0072C")}, {hex("B0072C")}, false},
        {"a real-time byte between slices", {hex("F00125"), hex("F8"), hex("05F7")}, {hex("F8"), hex("F0012505F7")}, false},
        {"a new message drops an unfinished one", {hex("F00125"), hex("F07E7F"), hex("0601F7")}, {hex("F07E7F0601F7")}, false},
        {"two messages in one packet", {hex("F001F7F002F7")}, {hex("F001F7"), hex("F002F7")}, false},
        {"a message and the start of the next", {hex("F001F7F002"), hex("03F7")}, {hex("F001F7"), hex("F00203F7")}, false},
        {"an unfinished message waits", {hex("F00125"), hex("0203")}, {}, true},
        {"a stray continuation passes unchanged", {hex("0203F7")}, {hex("0203F7")}, false},
        {"an empty packet", {QByteArray()}, {}, false},
    };
    for (const auto& c : cases) {
        // A new joiner for each row, since an unfinished message left by one case would run into
        // the next.
        SysexJoiner joiner;
        EXPECT_EQ(feedAll(joiner, c.packets), c.sent) << c.what;
        EXPECT_EQ(joiner.pending(), c.open) << c.what;
    }
}

TEST(SysexJoiner, ProgramDumpInTwoSlicesGoesOutWhole)
{
    // The filler is the current size masked to seven bits: 06, 07 and so on to 7F, then 00 again.
    // The mask keeps it below 80, so no filler byte can pass for F0 or F7. The closing F7 makes
    // 300 bytes, fed as 256 and 44.
    QByteArray dump = hex("F0012502017F");
    while (dump.size() < 299)
        dump.append(char(dump.size() & 0x7F));
    dump.append(char(0xF7));
    SysexJoiner joiner;
    EXPECT_TRUE(joiner.feed(dump.left(256)).isEmpty());
    EXPECT_EQ(joiner.feed(dump.mid(256)), QList<QByteArray>{dump});
    EXPECT_FALSE(joiner.pending());
}

TEST(RtMidiBackend, PortNamesBecomeDescriptionsThatSurviveARestart)
{
    // The first colon parts model from name. Without JACK the last number pair is cut off, and
    // only that one: "Port 2 10:12 128:3" keeps 10:12. With JACK nothing is cut.
    const struct {
        bool jack;
        const char* port;
        const char* model;
        const char* name;
    } cases[] = {
        {false, "Midi Through:Midi Through Port-0 14:0", "Midi Through", "Midi Through Port-0"},
        {false, "UM-ONE:UM-ONE MIDI 1 24:0", "UM-ONE", "UM-ONE MIDI 1"},
        {false, "Zuvov:Port 2 10:12 128:3", "Zuvov", "Port 2 10:12"},
        {false, "NoColon", "", "NoColon"},
        {true, "a2j:Midi Through [14] (capture): Midi Through Port-0", "a2j",
         "Midi Through [14] (capture): Midi Through Port-0"},
        {true, "synth:midi_in 1:2", "synth", "midi_in 1:2"},
    };
    for (const auto& c : cases) {
        const QString port = QString::fromUtf8(c.port);
        const MidiEndpointInfo info = c.jack ? JackMidiBackend::describePort(port) : RtMidiBackend::describePort(port);
        EXPECT_EQ(info.id, port);
        EXPECT_EQ(info.model, QString::fromUtf8(c.model)) << c.port;
        EXPECT_EQ(info.name, QString::fromUtf8(c.name)) << c.port;
        EXPECT_TRUE(info.devices.isEmpty());
    }
    // The same device after a restart, with other numbers: the same description.
    const MidiEndpointInfo before = RtMidiBackend::describePort(QStringLiteral("UM-ONE:UM-ONE MIDI 1 24:0"));
    const MidiEndpointInfo after = RtMidiBackend::describePort(QStringLiteral("UM-ONE:UM-ONE MIDI 1 28:0"));
    EXPECT_NE(before.id, after.id);
    EXPECT_EQ(before.model + before.name, after.model + after.name);
}

TEST(RtMidiBackend, TellsTheProgramsOwnPorts)
{
    const QString me = QStringLiteral("Zuvov Varnel");
    // Without JACK the part before the colon must equal the program's name. JACK also accepts a
    // hyphen and a number after it.
    EXPECT_TRUE(RtMidiBackend::isOwnPort(QStringLiteral("Zuvov Varnel:inport 129:0"), me));
    EXPECT_FALSE(RtMidiBackend::isOwnPort(QStringLiteral("Zuvov Varnel-01:inport 129:0"), me));
    EXPECT_FALSE(RtMidiBackend::isOwnPort(QStringLiteral("Zuvov:inport 20:0"), me));
    // JACK numbers further clients of one name.
    EXPECT_TRUE(JackMidiBackend::isOwnPort(QStringLiteral("Zuvov Varnel:outport"), me));
    EXPECT_TRUE(JackMidiBackend::isOwnPort(QStringLiteral("Zuvov Varnel-02:inport"), me));
    EXPECT_FALSE(JackMidiBackend::isOwnPort(QStringLiteral("Zuvov Varnel-x:inport"), me));
    EXPECT_FALSE(JackMidiBackend::isOwnPort(QStringLiteral("Zuvov Varnel Two:in"), me));
    EXPECT_FALSE(JackMidiBackend::isOwnPort(QStringLiteral("system:midi_capture_1"), me));
}

TEST(RtMidiBackend, JackIsChosenByTheEnvironment)
{
    // The answer has to follow each change, so the function must read the variable at every call.
    // Unsetting it last leaves no choice behind for later tests.
    qputenv("ZUVOV_VARNEL_MIDI_API", "JACK");
    EXPECT_TRUE(jackChosenByEnvironment());
    qputenv("ZUVOV_VARNEL_MIDI_API", "alsa");
    EXPECT_FALSE(jackChosenByEnvironment());
    qunsetenv("ZUVOV_VARNEL_MIDI_API");
    EXPECT_FALSE(jackChosenByEnvironment());
}

} // namespace
