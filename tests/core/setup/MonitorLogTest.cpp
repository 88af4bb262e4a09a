// The MIDI monitor's line formats and its log of about one megabyte.

#include "core/setup/MonitorLog.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

// Takes ints because a braced list of char would reject values such as 0xB0 as narrowing where
// char is signed.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

TEST(MonitorLog, WritesEachLineFormat)
{
    using namespace MonitorLog;
    struct Case {
        QString got;
        const char* want;
    };
    // Bytes are upper-case hex without a leading zero, so 0x07 gives "7". LengthLine shows the
    // full length in brackets but limits the bytes printed to what exists: 9 prints three, -2
    // none. TripleLine takes numbers, so -1 comes out as 64 bits, sixteen F.
    const Case cases[] = {
        {TransmittedLine({}), "TRN (0) \r\n"},
        {TransmittedLine(bytes({0xB0, 0x07, 0x64})), "TRN (3) B0 7 64 \r\n"},
        {ReceivedLine(bytes({0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7})), "REC (6) F0 7E 0 6 1 F7 \r\n"},
        {LengthLine(bytes({0x90, 0x3C, 0x40}), 3), "(3) 90 3C 40 \r\n"},
        {LengthLine(bytes({0x90, 0x3C, 0x40}), 1), "(3) 90 \r\n"},
        {LengthLine(bytes({0x90, 0x3C, 0x40}), 9), "(3) 90 3C 40 \r\n"},
        {LengthLine(bytes({0x90}), -2), "(1) \r\n"},
        {TripleLine(0xB0, 7, 100), "B0 7 64\n"},
        {TripleLine(-1, 0, 255), "FFFFFFFFFFFFFFFF 0 FF\n"},
        {HexDump(bytes({0x00, 0x0F, 0x10, 0xFF})), "0 F 10 FF "},
        {HexDump({}), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, QString::fromLatin1(c.want));
}

TEST(MonitorLog, KeepsAboutAMegabyteDroppingTheOldestWholeLines)
{
    MonitorLog::Log log;
    const QString first = MonitorLog::ReceivedLine(QByteArray(1, char(1)));
    // 11 characters of heading, 3 for each of 1000 bytes and the line end make 3013.
    const QString line = MonitorLog::TransmittedLine(QByteArray(1000, char(0x55)));
    EXPECT_EQ(log.Append(first), 0);
    qsizetype dropped = 0;
    int added = 0;
    // Append returns how many lines it dropped, so the loop ends at the first line that overflows
    // the log.
    while (dropped == 0) {
        dropped = log.Append(line);
        ++added;
    }
    EXPECT_GE(dropped, 1);
    EXPECT_FALSE(log.Text().startsWith(first)) << "the oldest line goes first";
    EXPECT_LE(log.Size(), MonitorLog::Log::CAP);
    // No more lines go than needed, so the free space stays smaller than one line.
    EXPECT_GT(log.Size(), MonitorLog::Log::CAP - line.size());
    EXPECT_TRUE(log.Text().startsWith(QStringLiteral("TRN (1000) 55 ")));
    EXPECT_EQ(log.Text().size(), log.Size());

    const qsizetype kept = log.LineCount();
    EXPECT_EQ(kept, 1 + added - dropped);
    // In a full log of equal lines each new one pushes out exactly one.
    for (int k = 0; k < 500; ++k)
        EXPECT_EQ(log.Append(line), 1);
    EXPECT_LE(log.Size(), MonitorLog::Log::CAP);
    EXPECT_EQ(log.LineCount(), kept);

    // One line longer than the cap is kept alone.
    const QString huge = MonitorLog::ReceivedLine(QByteArray(400000, char(0x7F)));
    log.Append(huge);
    EXPECT_EQ(log.LineCount(), 1);
    EXPECT_EQ(log.Text(), huge);

    log.Clear();
    EXPECT_TRUE(log.IsEmpty());
    EXPECT_EQ(log.Text(), QString());
}

} // namespace
