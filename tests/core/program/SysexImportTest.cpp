/*
 * Checks how a file of SysEx messages becomes program blocks. Sort_Sysex_File cuts the bytes into
 * messages that run from an F0 to the next F7, and getFromSysexCollection returns the 256-byte
 * blocks of the usable ones joined in file order. Problems are reported in message boxes, which
 * the tests read back through boxes(); the dialogs have to be cleared before each import whose
 * boxes are checked, because the texts add up.
 */
#include "ProgramFixture.h"

#include "core/app/ZOR_FileL_Module.h"
#include "core/midi/ZOR_Zip.h"
#include "core/params/ModuleNew.h"
#include "core/program/New_Fun_Module.h"
#include "support/TestEnvironment.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace ProgramFixture;
using New_Fun_Module::getFromSysexCollection;
using New_Fun_Module::Sort_Sysex_File;

namespace {

class SysexImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        useResources();
        ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP;
        TestEnvironment::dialogs().clear();
    }
    QStringList boxes() const { return TestEnvironment::dialogs().messages(); }
};

// The split as a search from every position, the way it reads when written
// out step by step: the linear split must give exactly this.
QList<QByteArray> splitByRepeatedSearch(const QByteArray& data)
{
    QList<QByteArray> out;
    const qsizetype L = data.size();
    for (qsizetype p = 0; p <= L; ++p) {
        // Positions 0 and 1 both search from offset 0, so the first byte is not missed.
        const qsizetype from = p == 0 ? 0 : p - 1; // 1-based position p
        const qsizetype s = data.indexOf(char(0xF0), from);
        const qsizetype e = s < 0 ? -1 : data.indexOf(char(0xF7), s + 1);
        if (s >= 0 && e > s) {
            out.append(data.mid(s, e - s + 1));
            // The loop's own increment comes on top. With the F7 at offset 3, p becomes 4 and then
            // 5, and the next search starts at offset 4, right behind the message.
            p = e + 1; // 1-based position of the F7
        }
    }
    return out;
}

} // namespace

TEST_F(SysexImportTest, SplitFindsEachMessageFromItsF0ToTheNextF7)
{
    const QByteArray a("\xF0\x01\x02\xF7", 4);
    const QByteArray b("\xF0\x05\xF0\x06\xF7", 5); // a second F0 stays inside
    // The bytes before, between and after the messages are dropped, among them a lone F7 and a
    // last F0 that no F7 closes.
    EXPECT_EQ(Sort_Sysex_File(QByteArray("\x10\x11", 2) + a + QByteArray("\xF7\x20", 2) + b + QByteArray("\xF0\x33", 2)),
              (QList<QByteArray>{a, b}));
    EXPECT_EQ(ZOR_FileL_Module::SysexCol, (QList<QByteArray>{a, b})) << "the file layer keeps the last split";
    EXPECT_TRUE(Sort_Sysex_File(QByteArray()).isEmpty());
    EXPECT_TRUE(ZOR_FileL_Module::SysexCol.isEmpty());
    EXPECT_TRUE(Sort_Sysex_File(QByteArray("\xF0\x01\x02", 3)).isEmpty());
    // The leading F7 closes nothing, and the smallest message is an F0 directly followed by its
    // F7.
    EXPECT_EQ(Sort_Sysex_File(QByteArray("\xF7\xF0\xF7\xF0\xF7", 5)),
              (QList<QByteArray>{QByteArray("\xF0\xF7", 2), QByteArray("\xF0\xF7", 2)}));
}

TEST_F(SysexImportTest, LinearSplitGivesWhatASearchFromEveryPositionGives)
{
    // The fixed seed makes every run test the same inputs, so a failure can be repeated.
    QRandomGenerator rng(20240601);
    // Two of the five bytes are the delimiters, so even short inputs hold nested, stray and
    // unclosed ones.
    const char alphabet[] = {char(0xF0), char(0xF7), 0x01, 0x25, 0x7F};
    for (int round = 0; round < 2000; ++round) {
        QByteArray data;
        // The upper bound is exclusive: lengths run from 0 to 39, the empty input included.
        const int n = rng.bounded(0, 40);
        for (int i = 0; i < n; ++i)
            data.append(alphabet[rng.bounded(0, 5)]);
        ASSERT_EQ(Sort_Sysex_File(data), splitByRepeatedSearch(data)) << data.toHex().toStdString();
    }
}

TEST_F(SysexImportTest, ABankOfDumpsWithBytesBetweenGivesItsBlocksSilently)
{
    QByteArray file;
    QByteArray expected;
    for (int i = 0; i < 128; ++i) {
        const QByteArray block = patterned(i, "Bank Sound " + QByteArray::number(i));
        expected += block;
        file += programDump(block, 0x25, 1, i);
        // The length has to be given, because the literal starts with a zero byte that would
        // otherwise end it.
        file += QByteArray("\x00\x7F\x12", 3); // not an F0 among them
    }
    const QByteArray blocks = getFromSysexCollection(file);
    // 128 programs of 256 bytes each.
    EXPECT_EQ(blocks.size(), 32768);
    EXPECT_EQ(blocks, expected);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(SysexImportTest, EachMessageThatCannotBeUsedAsItIsIsReported)
{
    const QByteArray good = patterned(40, "Good One");
    const QByteArray shortOne = patterned(41, "  Short One  ");
    const QByteArray longOne = patterned(42, "Long One");
    QByteArray longDump = programDump(longOne, 0x25);
    // Offset 299 holds the F7 of the 300-byte dump, so the ten extra bytes go in front of it and
    // it still closes the message.
    longDump.insert(299, QByteArray(10, '\x05')); // 310 bytes, F7 last

    QByteArray file;
    file += programDump(good, 0x27);                  // 1: the Keyboard's
    file += programDump(good, 0x25);                  // 2: fine
    file += programDump(shortOne, 0x25).left(279) + QByteArray("\xF7", 1); // 3: 280 bytes
    file += QByteArray("\xF0\x01\x25", 3) + QByteArray(116, '\x01') + QByteArray("\xF7", 1); // 4: 120 bytes
    file += longDump;                                  // 5: read from its first 300 bytes
    file += QByteArray("\xF0\xF7", 2);                 // 6: too short to name a model

    const QByteArray blocks = getFromSysexCollection(file);
    // Of the six messages, 1 and 6 give no block; the other four give one each, even the corrupted
    // one.
    ASSERT_EQ(blocks.size(), 4 * 256);
    EXPECT_EQ(blocks.mid(0, 256), good);
    const QByteArray cut = programDump(shortOne, 0x25).left(279) + QByteArray("\xF7", 1);
    // The short message is padded before unpacking. A full dump carries 300 - 6 - 1 = 293 packed
    // bytes; the cut one has 274 after its six header bytes, its F7 counted as data, and 19 zeros
    // make up the rest.
    EXPECT_EQ(blocks.mid(256, 256), ZOR_Zip::UnPackData(cut.mid(6) + QByteArray(19, '\0')));
    // The corrupted message keeps its place in the result as an initial program, so the programs
    // behind it do not move up.
    EXPECT_EQ(blocks.mid(512, 256), desktopInitial());
    EXPECT_EQ(blocks.mid(768, 256), longOne);

    // The numbers count all messages from 1, rejected ones too, and the name is shown without its
    // outer spaces. Message 5 is too long but gets no box.
    EXPECT_EQ(boxes(), (QStringList{
                           "SysEx Data No: 1 is not Zuvov data -  size( 300 )",
                           "Program No: 3 Short One is incomplete - size( 280 )",
                           "Program No: 4 is corrupted - size( 120 )",
                           "SysEx Data No: 6 is not Zuvov data -  size( 2 )",
                       }));
    for (const auto& asked : TestEnvironment::dialogs().asked())
        EXPECT_EQ(asked.style, 0) << "an OK box";
}

TEST_F(SysexImportTest, FilesWithoutUsableMessages)
{
    EXPECT_EQ(getFromSysexCollection(programDump(patterned(1), 0x27)), QByteArray());
    EXPECT_EQ(boxes(), QStringList{"SysEx Data No: 1 is not Zuvov data -  size( 300 )"});

    TestEnvironment::dialogs().clear();
    // Without an F7 there is no message at all, so there is also nothing to report.
    EXPECT_EQ(getFromSysexCollection(QByteArray("\xF0\x01\x25\x02", 4) + QByteArray(5000, '\x01')), QByteArray());
    EXPECT_TRUE(boxes().isEmpty());

    // A stray F0 before a message swallows it: its third byte is that F0.
    TestEnvironment::dialogs().clear();
    const QByteArray glued = QByteArray("\xF0\x41", 2) + programDump(patterned(2), 0x25);
    EXPECT_EQ(getFromSysexCollection(glued), QByteArray());
    EXPECT_EQ(boxes(), QStringList{"SysEx Data No: 1 is not Zuvov data -  size( 302 )"});
}
