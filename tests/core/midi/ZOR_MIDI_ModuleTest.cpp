#include "MidiFixture.h"
#include "core/midi/ZOR_MIDI_Module.h"

TEST(DisplayExcl, WritesCapitalHexWithoutLeadingZeros)
{
    EXPECT_EQ(ZOR_MIDI_Module::Display_Excl(hex("F0 01 25 03 0A F7")), QStringLiteral("F0 1 25 3 A F7"));
    EXPECT_EQ(ZOR_MIDI_Module::Display_Excl(QByteArray()), QString());
}
