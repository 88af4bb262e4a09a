// The typed-note player and All Notes Off, heard at the MIDI output.

#include "support/MidiFixture.h"

#include "core/performance/Key_Piano_Module.h"
#include "core/performance/Key_Play_Module.h"
#include "core/setup/MidiSetup.h"
#include "platform/KeyState.h"

namespace {

// Plays the computer keyboard: down lists the held key codes that the key-state source reports,
// type() starts a note and lift() lets the poll end it.
class NotePlayer : public MidiFixture {
protected:
    void SetUp() override
    {
        MidiFixture::SetUp();
        connectOutput();
        Key_Piano_Module::MIDI_CH = 0;
        Key_Piano_Module::MIDIVolume = 100;
        Key_Piano_Module::octave = 36;
        Key_Play_Module::NOTE_KEY.fill(false);
        // The lambda reads down through this, so TearDown has to put another source in place
        // before the fixture is gone.
        Platform::setKeyStateSource([this](int code) { return down.contains(code); });
    }
    void TearDown() override
    {
        // Every key up: what is still marked ends, and the next test starts clean.
        down.clear();
        MidiSetup::NoteOffPoll();
        Platform::setKeyStateSource({});
        MidiFixture::TearDown();
    }

    // Presses the key (code) and types its character.
    bool type(const char* text, int code)
    {
        down.append(code);
        return Key_Play_Module::PlayNoteON(QString::fromLatin1(text));
    }
    void lift(int code)
    {
        // removeAll because a repeated type() appends the same code again; one copy left would
        // keep the key held.
        down.removeAll(code);
        MidiSetup::NoteOffPoll();
    }

    QList<int> down;
};

TEST_F(NotePlayer, SilenceSendsAllNotesOffOnEveryChannelInOrder)
{
    Key_Piano_Module::Set_Silence();
    QList<QByteArray> expected;
    for (int ch = 0; ch < 16; ++ch)
        expected << QByteArray::fromHex(QByteArray::number(0xB0 + ch, 16) + "7B00");
    EXPECT_EQ(sent(), expected);
}

TEST_F(NotePlayer, ANoteKeyPlaysOnceWhileHeldAndEndsOnItsRelease)
{
    EXPECT_TRUE(type("z", 6));
    EXPECT_TRUE(type("z", 6)) << "a repeat is consumed";
    // Note 0x24 is the octave base 36 plus 0 for z, and 0x64 is the volume 100.
    EXPECT_EQ(sent(), QList<QByteArray>{hex("90 24 64")});
    lift(6);
    EXPECT_EQ(sent(), (QList<QByteArray>{hex("90 24 64"), hex("80 24 64")}));

    TestEnvironment::midi().clearSent();
    EXPECT_FALSE(Key_Play_Module::PlayNoteON(QStringLiteral("Z")));
    EXPECT_FALSE(Key_Play_Module::PlayNoteON(QString()));
    EXPECT_TRUE(sent().isEmpty());

    // The base of 120 plus the offset of m passes 127, so the note is held at 0x7F, and its Note
    // Off must carry the same number and channel 3.
    Key_Piano_Module::octave = 120;
    Key_Piano_Module::MIDI_CH = 3;
    EXPECT_TRUE(type("m", 46));
    lift(46);
    EXPECT_EQ(sent(), (QList<QByteArray>{hex("93 7F 64"), hex("83 7F 64")})) << "capped at 127";
}

TEST_F(NotePlayer, AReleaseEndsTheNoteItsPressStartedWhenTheOctaveChangedMeanwhile)
{
    // c sounds 36 + 4 = 40 (0x28). After p the base is 48, and a release worked out anew would end
    // 52 and leave 40 sounding.
    type("c", 8);
    type("p", 35);
    lift(35);
    EXPECT_EQ(Key_Piano_Module::octave, 48);
    lift(8);
    EXPECT_EQ(sent(), (QList<QByteArray>{hex("90 28 64"), hex("80 28 64")}));
}

TEST_F(NotePlayer, OctaveAndVelocityKeysStepOncePerPressWithinTheirBounds)
{
    struct Case {
        const char* key;
        int code;
        long long start;
        std::vector<long long> steps;
    };
    // Octave steps are 12 and volume steps 5. A step that would pass a bound is not taken: 125
    // stays 125 as 130 is over 127, and 2 stays 2.
    const Case cases[] = {
        {"p", 35, 36, {48, 60, 72, 84, 96, 108, 120, 120}},
        {"o", 31, 24, {12, 0, 0}},
        {"i", 34, 110, {115, 120, 125, 125}},
        {"i", 34, 127, {127}},
        {"u", 32, 12, {7, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const bool octave = c.key[0] == 'o' || c.key[0] == 'p';
        long long& value = octave ? Key_Piano_Module::octave : Key_Piano_Module::MIDIVolume;
        value = c.start;
        for (long long want : c.steps) {
            EXPECT_TRUE(type(c.key, c.code));
            EXPECT_FALSE(type(c.key, c.code)) << "a held key's repeat is passed on";
            EXPECT_EQ(value, want);
            lift(c.code);
        }
    }
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(NotePlayer, SpaceSilencesEveryTimeAndHeldKeysStillEnd)
{
    type("z", 6);
    EXPECT_TRUE(Key_Play_Module::PlayNoteON(QStringLiteral(" ")));
    EXPECT_TRUE(Key_Play_Module::PlayNoteON(QStringLiteral(" ")));
    // One Note On, then two runs of All Notes Off over 16 channels: 1 + 32 = 33 messages.
    EXPECT_EQ(sent().size(), 1 + 32);
    lift(6);
    EXPECT_EQ(sent().last(), hex("80 24 64"));
}

} // namespace
