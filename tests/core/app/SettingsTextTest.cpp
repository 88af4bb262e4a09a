/*
 * Checks, on byte arrays in memory, how settings text is cut into lines up to a limit and how a
 * number is taken from the start of a line.
 */
#include "core/app/SettingsText.h"

#include <gtest/gtest.h>
#include <limits>

using SettingsText::LeadingNumber;
using SettingsText::SplitLines;

// Numbers beyond 64 bits stop at the nearest limit instead of wrapping: 9223372036854775808, one
// past kMax, reads as kMax.
TEST(SettingsText, LeadingNumberTakesTheNumberALineBeginsWith)
{
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    const struct {
        const char* line;
        long long value;
    } cases[] = {
        {"37", 37},
        {"037", 37},
        {"-1", -1},
        {"12.9", 12},
        {"-12.9", -12},
        {"39abc", 39},
        {"abc", 0},
        {"", 0},
        {"  15", 15},
        {"+7", 7},
        {"-", 0},
        {"9223372036854775807", kMax},
        {"9223372036854775808", kMax},
        {"99999999999999999999999", kMax},
        {"-9223372036854775808", kMin},
        {"-99999999999999999999999", kMin},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingNumber(QByteArray(c.line)), c.value) << c.line;
}

// Empty text still gives one empty line, and a final line break adds none: "a\n\n" gives "a" and
// "", not three lines.
TEST(SettingsText, SplitLinesReadsTheFirstLineBeforeTestingTheEnd)
{
    using L = QList<QByteArray>;
    EXPECT_EQ(SplitLines("", 10).lines, L{""});
    EXPECT_EQ(SplitLines("\n", 10).lines, L{""});
    EXPECT_EQ(SplitLines("a\nb\n", 10).lines, (L{"a", "b"}));
    EXPECT_EQ(SplitLines("a\r\nb", 10).lines, (L{"a", "b"}));
    EXPECT_EQ(SplitLines("a\n\n", 10).lines, (L{"a", ""}));

    // The limit itself is allowed: three lines at limit 3 fit, and a fourth sets overflow.
    const auto full = SplitLines("1\n2\n3\n", 3);
    EXPECT_FALSE(full.overflow);
    EXPECT_EQ(full.lines.size(), 3);
    EXPECT_TRUE(SplitLines("1\n2\n3\n4\n", 3).overflow);
}
