/*
 * Checks how MIDI byte strings are shown and searched for status bytes. The search returns the
 * index of the first byte with its top bit set at or after a start position, or the length if
 * there is none, and the data-bytes check accepts one whole message but not two run together.
 */
#include "support/MidiFixture.h"
#include "core/midi/ZOR_MIDI_Module.h"

TEST(DisplayExcl, WritesCapitalHexWithoutLeadingZeros)
{
    EXPECT_EQ(ZOR_MIDI_Module::Display_Excl(hex("F0 01 25 03 0A F7")), QStringLiteral("F0 1 25 3 A F7"));
    EXPECT_EQ(ZOR_MIDI_Module::Display_Excl(QByteArray()), QString());
}

TEST(StatusBytes, AreFoundWhereverTheyStandAmongDataBytesAndAJoinedDumpIsRefused)
{
    // Every length around the eight bytes taken at a time, every place.
    for (int size = 0; size <= 20; ++size) {
        const QByteArray data(size, '\x7F');
        EXPECT_EQ(ZOR_MIDI_Module::NextStatusByte(data.constData(), 0, size), size) << size;
        for (int at = 0; at < size; ++at)
            for (const char status : {'\x80', '\xF8', '\xFF'}) {
                QByteArray withStatus = data;
                withStatus[at] = status;
                // The search may also start at the end or past the status byte: with size 10 and
                // the status at 3, a start at 4 gives 10.
                for (int from = 0; from <= size; ++from)
                    EXPECT_EQ(ZOR_MIDI_Module::NextStatusByte(withStatus.constData(), from, size), from <= at ? at : size)
                        << size << " " << at << " " << from;
            }
    }
    QByteArray clean(300, '\x10');
    clean[0] = char(0xF0);
    clean[299] = char(0xF7);
    QByteArray joined = clean;
    joined[291] = char(0x90);
    EXPECT_TRUE(ZOR_MIDI_Module::DataBytesOnly(clean));
    EXPECT_FALSE(ZOR_MIDI_Module::DataBytesOnly(joined));
    {
        // What the input filter has looked at stands for itself alone.
        const ZOR_MIDI_Module::DataBytesChecked checked(clean);
        // While the guard for one message lives, another of the same length must still be
        // examined.
        EXPECT_TRUE(ZOR_MIDI_Module::DataBytesOnly(clean));
        EXPECT_FALSE(ZOR_MIDI_Module::DataBytesOnly(joined));
    }
}
