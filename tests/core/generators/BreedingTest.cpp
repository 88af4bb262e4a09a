// Breeding and morphing over plain bytes: the arithmetic, its order of
// floating-point operations, the draws and the holding to each range.

#include "core/generators/Breeding.h"

#include <gtest/gtest.h>
#include <set>

using Breeding::Bytes;

namespace {

// Runs Breeding::Offspring and MorphSteps on byte arrays small enough to work out each expected
// value by hand. Both take two parents, the rows that take part and the ranges; Offspring also
// takes the function and a random generator, which it advances. Bytes without a row have to come
// out as the first parent's. The draws come from the generator passed in, so two runs agree only
// if each starts with a fresh generator of the same seed.
constexpr long long K = 20; // the byte the cases work on

// Fills every byte with one value and then sets K, so a change to any byte besides K stands out.
Bytes with(long long value, long long other = 0)
{
    Bytes b{};
    b.fill(std::uint8_t(other));
    b[K] = std::uint8_t(value);
    return b;
}

// Limits K alone; the other bytes keep the default range.
Breeding::Ranges range0to(long long max)
{
    Breeding::Ranges r;
    r.Min[K] = 0;
    r.Max[K] = max;
    return r;
}

} // namespace

TEST(Breeding, MorphOffspringStepByAHundredTwentySeventhFlooredTowardMinusInfinity)
{
    std::mt19937_64 random(1);
    const auto up = Breeding::Offspring(Breeding::Morph, with(0), with(127), {K}, range0to(127), random);
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(up[size_t(i)][K], i);

    // Falling values show the direction of rounding: offspring 1 is 10 - 10/127 = 9.92, so 9, and
    // offspring 64 is 10 - 5.04 = 4.96, so 4. Cutting the change toward zero would leave offspring
    // 1 at 10.
    const auto down = Breeding::Offspring(Breeding::Morph, with(10), with(0), {K}, range0to(127), random);
    struct Case {
        int offspring, value;
    };
    for (const Case c : {Case{0, 10}, Case{1, 9}, Case{64, 4}, Case{126, 0}, Case{127, 0}})
        EXPECT_EQ(down[size_t(c.offspring)][K], c.value) << "offspring " << c.offspring;
}

TEST(Breeding, MorphStepsFollowTheirOrderOfDoublePrecisionOperations)
{
    struct Case {
        long long a, b;
        int step, value;
    };
    // The fraction 0.29 has no exact double, and 0.29 * 100 ends just below 29, so step 29 gives
    // 28. Going down, 0.55 * 100 ends just above 55, so step 55 gives 44 instead of 45.
    // Multiplying before dividing would give the exact values, so reordering the formula changes
    // results.
    const Case cases[] = {
        {0, 100, 0, 0},    {0, 100, 28, 28},  {0, 100, 29, 28}, {0, 100, 57, 56}, {0, 100, 58, 57},
        {0, 100, 59, 59},  {0, 100, 100, 100}, {100, 0, 54, 46}, {100, 0, 55, 44}, {100, 0, 56, 43},
        {100, 0, 100, 0},  {10, 0, 1, 9},     {10, 0, 50, 5},   {10, 0, 99, 0},
    };
    for (const Case& c : cases) {
        const auto steps = Breeding::MorphSteps(with(c.a), with(c.b), {K}, range0to(127));
        EXPECT_EQ(steps[size_t(c.step)][K], c.value) << c.a << " to " << c.b << " at step " << c.step;
    }
    // Every other step of 0 to 100 is the step itself.
    const auto steps = Breeding::MorphSteps(with(0), with(100), {K}, range0to(127));
    for (int s = 0; s <= 100; ++s) {
        if (s != 29 && s != 57 && s != 58) {
            EXPECT_EQ(steps[size_t(s)][K], s);
        }
    }
}

TEST(Breeding, OnlyTheRowsThatTakePartChangeAndOnlyTheyAreHeldToTheirRange)
{
    // Byte 117 (the category) and byte 30 have no row taking part; both lie
    // outside their range and stay parent 1's.
    Bytes p1 = with(200, 7), p2 = with(100, 9);
    p1[117] = 250;
    p1[30] = 240;
    Breeding::Ranges r = range0to(127);
    // Both limits lie below the bytes set above, so holding every byte to its range would change
    // them and be noticed.
    r.Max[30] = 127;
    r.Max[117] = 31;
    for (long long function : {0LL, 1LL, 2LL, 3LL, 9LL}) {
        std::mt19937_64 random(5);
        const auto kids = Breeding::Offspring(function, p1, p2, {K}, r, random);
        for (const Bytes& kid : kids) {
            // K is taken over from the offspring itself, so the comparison holds whatever the
            // function drew and tests all the other bytes.
            Bytes expected = p1;
            expected[K] = kid[K];
            ASSERT_EQ(kid, expected) << "function " << function;
            ASSERT_LE(kid[K], 127) << "function " << function;
        }
    }
    const auto steps = Breeding::MorphSteps(p1, p2, {K}, r);
    EXPECT_EQ(steps[0][K], 127) << "step 0 is A held to its range";
    EXPECT_EQ(steps[100][K], 100);
    EXPECT_EQ(steps[50][117], 250);

    // Nothing taking part: every offspring and step is the first program.
    std::mt19937_64 random(5);
    // Without rows even K keeps its 200, although its range ends at 127.
    for (const Bytes& kid : Breeding::Offspring(Breeding::Random, p1, p2, {}, r, random))
        ASSERT_EQ(kid, p1);
    for (const Bytes& step : Breeding::MorphSteps(p1, p2, {}, r))
        ASSERT_EQ(step, p1);
}

TEST(Breeding, MixAndMutateTakeOneParentsValuePerRowDrawForDraw)
{
    Bytes p1{}, p2{};
    std::vector<long long> rows;
    for (long long k = 0; k < 60; ++k) {
        // The parents' values run from 0 to 59 and from 100 to 159. They never overlap, so each
        // byte of an offspring tells which parent it came from.
        p1[size_t(k)] = std::uint8_t(k);
        p2[size_t(k)] = std::uint8_t(100 + k);
        rows.push_back(k);
    }
    const Breeding::Ranges r;
    // Two generators with the same seed, one for each function: the results match only if both
    // functions use the same draws in the same order.
    std::mt19937_64 a(42), b(42), c(43);
    const auto mixed = Breeding::Offspring(Breeding::Mix, p1, p2, rows, r, a);
    const auto mutated = Breeding::Offspring(Breeding::Mutate, p1, p2, rows, r, b);
    const auto other = Breeding::Offspring(Breeding::Mix, p1, p2, rows, r, c);
    EXPECT_EQ(mixed, mutated);
    EXPECT_NE(mixed, other) << "the seed decides the draws";
    int fromFirst = 0, fromSecond = 0;
    for (const Bytes& kid : mixed)
        for (long long k : rows) {
            const std::uint8_t v = kid[size_t(k)];
            ASSERT_TRUE(v == p1[size_t(k)] || v == p2[size_t(k)]);
            (v == p1[size_t(k)] ? fromFirst : fromSecond)++;
        }
    EXPECT_GT(fromFirst, 0);
    EXPECT_GT(fromSecond, 0) << "each row draws for itself";

    // The same program as both parents breeds itself, held to the ranges.
    Breeding::Ranges narrow;
    narrow.Max[5] = 3;
    std::mt19937_64 d(1);
    for (const Bytes& kid : Breeding::Offspring(Breeding::Mix, p1, p1, rows, narrow, d)) {
        Bytes expected = p1;
        // Both parents hold 5 in this byte, and the maximum of 3 pulls it down.
        expected[5] = 3;
        ASSERT_EQ(kid, expected);
    }
}

TEST(Breeding, RandomDrawsOverTheWholeRangeAndAnEmptyRangeKeepsTheFirstParent)
{
    Breeding::Ranges r;
    r.Min[1] = 3; // a small range shows both ends within 128 draws
    r.Max[1] = 5;
    r.Min[2] = 32; // a name character
    r.Max[2] = 127;
    // The minimum lies above the maximum, so there is nothing to draw. The byte keeps the parent's
    // 200 and is not held to either bound.
    r.Min[3] = 9; // no value fits
    r.Max[3] = 4;
    Bytes p1{};
    p1[3] = 200;
    std::mt19937_64 random(7);
    const auto kids = Breeding::Offspring(Breeding::Random, p1, p1, {1, 2, 3}, r, random);
    std::set<int> small;
    for (const Bytes& kid : kids) {
        small.insert(kid[1]);
        EXPECT_GE(kid[2], 32);
        EXPECT_LE(kid[2], 127);
        EXPECT_EQ(kid[3], 200);
    }
    EXPECT_EQ(small, (std::set<int>{3, 4, 5}));

    // A new generator is needed because the first has moved on with its draws.
    std::mt19937_64 again(7);
    EXPECT_EQ(Breeding::Offspring(Breeding::Random, p1, p1, {1, 2, 3}, r, again), kids);
}
