/*
 * Checks the packing of a 256-byte program block into 293 bytes below 0x80 and back again. Each
 * group of seven bytes becomes a header holding their top bits, followed by the seven low parts.
 */
#include "support/MidiFixture.h"
#include "core/midi/ZOR_Zip.h"

#include <QRandomGenerator>

TEST(ZOR_Zip, PacksTheFirstGroupAndTheShortLastGroupAsTheInstrumentExpects)
{
    QByteArray block(256, '\0');
    // Bytes 0, 2 and 4 have their top bit set, so the header is 1 + 4 + 16 = 0x15.
    const QByteArray first = hex("81 02 FF 00 80 7F 10");
    block.replace(0, 7, first);
    const QByteArray packed = ZOR_Zip::PackData(block);
    ASSERT_EQ(packed.size(), 293);
    EXPECT_EQ(packed.left(8), hex("15 01 02 7F 00 00 7F 10"));

    QByteArray ff(256, char(0xFF));
    QByteArray expected;
    for (int k = 0; k < 36; ++k)
        expected += filled(8, 0x7F);
    // 36 groups of seven cover 252 bytes; the last four need only header bits 0-3, hence 0F, and
    // 36 * 8 + 5 = 293.
    expected += hex("0F 7F 7F 7F 7F");
    EXPECT_EQ(ZOR_Zip::PackData(ff), expected);
    EXPECT_EQ(ZOR_Zip::PackData(QByteArray(256, '\0')), QByteArray(293, '\0'));
}

TEST(ZOR_Zip, UnpackingThePackingGivesEveryBlockBack)
{
    // The fixed seed makes a failing block come back on every run.
    QRandomGenerator random(7);
    for (int run = 0; run < 50; ++run) {
        QByteArray block(256, '\0');
        for (auto& b : block)
            b = char(random.bounded(256));
        const QByteArray packed = ZOR_Zip::PackData(block);
        for (char c : packed)
            ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "packed bytes travel inside sysex";
        ASSERT_EQ(ZOR_Zip::UnPackData(packed), block);
    }
    EXPECT_EQ(ZOR_Zip::UnPackData(QByteArray(293, '\0')), QByteArray(256, '\0'));
}

TEST(ZOR_Zip, UnpackingRejectsEveryLengthButTheFormats)
{
    for (int length : {0, 292, 294, 300})
        EXPECT_TRUE(ZOR_Zip::UnPackData(QByteArray(length, '\0')).isEmpty()) << length;
}

TEST(ZOR_Zip, HeaderBitsSetTheTopBitOfTheirDataBytesOnly)
{
    QByteArray packed(293, '\x11');
    packed[0] = 0x00;
    // Header of the second group: all seven bits set turn 0x11 into 0x91.
    packed[8] = 0x7F;
    packed[288] = 0x70; // bits 4-6 of the short group's header reach no byte
    const QByteArray block = ZOR_Zip::UnPackData(packed);
    EXPECT_EQ(block.left(7), filled(7, 0x11));
    EXPECT_EQ(block.mid(7, 7), filled(7, 0x91));
    EXPECT_EQ(block.mid(252), filled(4, 0x11));
}
