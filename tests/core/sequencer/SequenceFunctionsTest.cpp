// The sequence functions, chord patterns, the "Move <>" rotation and undo,
// without any window: what each writes over a range, what reaches the edit
// buffer and the instrument, and what undo takes back.

#include "SequencerFixture.h"

using Seq_Module::StepWrite;
using Seq_Module::Track;
using Writes = std::vector<StepWrite>;

namespace {

// The last steps lie above 101, the limit of the ordinary values, so the functions also meet the
// values that need special treatment.
const Track kRamp = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 101, 110, 120, 126, 127};

// Pairs the values with consecutive steps: over(4, {9, 10}) is step 4 with 9 and step 5 with 10.
Writes over(long long from, std::initializer_list<long long> values)
{
    Writes w;
    for (long long v : values)
        w.push_back({from++, v});
    return w;
}

} // namespace

TEST(SequenceFunctions, EachFunctionWritesItsStepsFromTheValuesBefore)
{
    // None of the cases below draws a number; the generator is there because FunctionWrites takes
    // one for every function.
    std::mt19937_64 random(1);
    Track copy{};
    copy.fill(0);
    // Step s holds s + 5, so the expected 9 to 12 at steps 4 to 7 show that Paste reads the same
    // step numbers and does not start at the copy's first step.
    const Track copied = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    struct Case {
        const char* what;
        long long n, from, to;
        Track values, copy;
        Writes expected;
    };
    // The ramps take their start from the track's first step even when the range begins later.
    // From 98 by two over steps 3 to 8 they write 98 and 100; the next value would be 102, above
    // 101, so the other steps stay as they are.
    const Track start100 = {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Track start98 = {98, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Track start102 = {102, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Reverse reads step 15 - s of the whole track, so a part range gets values from outside
    // itself: steps 2 to 5 take 13 to 10. Invert's results are raw and may be negative, as 101 -
    // 127 = -26; the limit is applied later, when a step is written. The up arrow pulls 110 to 127
    // down to 101, while the down arrow lowers 127 by just one, to 126.
    const Case cases[] = {
        {"Copy writes nothing", 0, 0, 15, kRamp, copy, {}},
        {"Paste: the copied steps at their own places", 1, 4, 7, kRamp, copied, over(4, {9, 10, 11, 12})},
        {"Paste before any Copy writes 0", 1, 2, 3, kRamp, copy, over(2, {0, 0})},
        {"Reverse of the whole track", 2, 0, 15, kRamp, copy,
         over(0, {127, 126, 120, 110, 101, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0})},
        {"Reverse of 2..5 takes the mirrored places 13..10", 2, 2, 5, kRamp, copy, over(2, {120, 110, 101, 100})},
        {"Invert: 101 - value", 3, 10, 15, kRamp, copy, over(10, {1, 0, -9, -19, -25, -26})},
        {"Step Up from step 1's value stops above 101", 6, 0, 5, start100, copy, over(0, {100, 101})},
        {"Step Q by two", 7, 3, 8, start98, copy, over(3, {98, 100})},
        {"a ramp from above 101 writes nothing", 6, 0, 15, start102, copy, {}},
        {"up arrow, held at 101", 101, 10, 15, kRamp, copy, over(10, {101, 101, 101, 101, 101, 101})},
        {"down arrow, held at 0", 102, 0, 1, kRamp, copy, over(0, {0, 9})},
        {"down arrow from the markers", 102, 14, 15, kRamp, copy, over(14, {125, 126})},
        {"the blank row writes nothing", 8, 0, 15, kRamp, copy, {}},
        {"a row past the list writes nothing", 9, 0, 15, kRamp, copy, {}},
        {"a range beyond the track is cut to it", 3, 14, 40, kRamp, copy, over(14, {-25, -26})},
        {"a range first > last writes nothing", 3, 9, 4, kRamp, copy, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Seq_Module::FunctionWrites(c.n, c.values, c.from, c.to, c.copy, random), c.expected) << c.what;
}

TEST(SequenceFunctions, RandomizersStayInTheirRangesAndFollowTheSeed)
{
    const Track none{};
    std::mt19937_64 a(42), b(42);
    const Writes plain = Seq_Module::FunctionWrites(4, none, 0, 15, none, a);
    ASSERT_EQ(plain.size(), 16u);
    // Both generators have to be in the same state here, so this comparison comes before a is used
    // again.
    EXPECT_EQ(Seq_Module::FunctionWrites(4, none, 0, 15, none, b), plain) << "the same seed, the same steps";
    // One call gives 16 values, so 200 rounds check 3200 draws against the limits.
    for (int k = 0; k < 200; ++k)
        for (const StepWrite& w : Seq_Module::FunctionWrites(4, none, 0, 15, none, a))
            ASSERT_TRUE(w.value >= 0 && w.value <= 101) << w.value;
    bool reachedTop = false;
    for (int k = 0; k < 200; ++k)
        for (const StepWrite& w : Seq_Module::FunctionWrites(5, none, 0, 15, none, a)) {
            // Function 5 gives even values up to 100, while function 4 uses the whole range up to
            // 101.
            ASSERT_TRUE(w.value >= 0 && w.value <= 100 && w.value % 2 == 0) << w.value;
            reachedTop = reachedTop || w.value == 100;
        }
    EXPECT_TRUE(reachedTop) << "the inclusive top is drawn too";

    Seq_Module::SeedRandom(7);
    // The first pair of brackets fetches the shared generator, the second draws from it.
    const auto first = Seq_Module::Random()();
    Seq_Module::SeedRandom(7);
    EXPECT_EQ(Seq_Module::Random()(), first);
}

TEST(SequenceFunctions, ChordPatternsStartAtTheRangesFirstStep)
{
    // Each row repeats one figure of two to six values and breaks it off at the end of the range;
    // row 1 repeats 0, 8, 14.
    const long long table[9][16] = {
        {0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8},
        {0, 8, 14, 0, 8, 14, 0, 8, 14, 0, 8, 14, 0, 8, 14, 0},
        {0, 6, 14, 0, 6, 14, 0, 6, 14, 0, 6, 14, 0, 6, 14, 0},
        {0, 14, 24, 32, 38, 0, 14, 24, 32, 38, 0, 14, 24, 32, 38, 0},
        {0, 14, 24, 30, 38, 0, 14, 24, 30, 38, 0, 14, 24, 30, 38, 0},
        {0, 8, 14, 20, 0, 8, 14, 20, 0, 8, 14, 20, 0, 8, 14, 20},
        {0, 6, 14, 20, 0, 6, 14, 20, 0, 6, 14, 20, 0, 6, 14, 20},
        {0, 14, 20, 24, 32, 38, 0, 14, 20, 24, 32, 38, 0, 14, 20, 24},
        {0, 14, 20, 24, 30, 38, 0, 14, 20, 24, 30, 38, 0, 14, 20, 24},
    };
    for (long long n = 0; n < 9; ++n) {
        Writes expected;
        for (long long s = 0; s < 16; ++s)
            expected.push_back({s, table[n][s]});
        EXPECT_EQ(Seq_Module::ChordWrites(n, 0, 15), expected) << "row " << n;
    }
    // The figure counts from the range's first step, not from step 0 of the track, so step 3 gets
    // its 0 and six steps hold two full turns.
    EXPECT_EQ(Seq_Module::ChordWrites(1, 3, 8), over(3, {0, 8, 14, 0, 8, 14}));
    // Rows 0 to 8 exist; a number on either side gives no writes.
    EXPECT_TRUE(Seq_Module::ChordWrites(9, 0, 15).empty());
    EXPECT_TRUE(Seq_Module::ChordWrites(-1, 0, 15).empty());
}

TEST(SequenceFunctions, MoveRotatesTheRangeFromItsSnapshot)
{
    const Track snap = {0, 0, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; // a, b, c, d at 2..5
    // A step takes the value that stands the given distance further on, wrapping inside the range.
    // By 1, step 2 gets the 2 of step 3 and step 5 gets the 1 of step 2.
    EXPECT_EQ(Seq_Module::MoveWrites(snap, 2, 5, 1), over(2, {2, 3, 4, 1}));
    EXPECT_EQ(Seq_Module::MoveWrites(snap, 2, 5, 3), over(2, {4, 1, 2, 3}));
    EXPECT_EQ(Seq_Module::MoveWrites(snap, 2, 5, 0), over(2, {1, 2, 3, 4}));
    EXPECT_EQ(Seq_Module::MoveWrites(snap, 2, 5, 4), over(2, {1, 2, 3, 4})) << "the whole length";
    // Minus one wraps to three in a range of four, hence the same result as the move by 3 above.
    EXPECT_EQ(Seq_Module::MoveWrites(snap, 2, 5, -1), over(2, {4, 1, 2, 3})) << "back by one";
}

class FunctionsOnTheEditBuffer : public SequencerFixture {};

TEST_F(FunctionsOnTheEditBuffer, EachRangeStepIsWrittenAndSentOnceAndUndoRestoresTheTrack)
{
    // The track is written straight into the data without sending anything, so the 127 in its last
    // step stays above the 126 allowed for this track.
    setTrack(1, kRamp);
    Seq_Module::SeqFunSeq = 1;
    Seq_Module::SeqFunFrom = 10;
    Seq_Module::SeqFunTo = 15;
    Track copy{};
    Seq_Module::ApplyFunction(3, copy); // Invert: 101 - v, limited to the step's range
    // An NRPN number is 120 + 16 * track + step: step 10 of track 1 is 146. The raw results from
    // -9 to -26 arrive as 0.
    EXPECT_EQ(received(), (Nrpns{{146, 1}, {147, 0}, {148, 0}, {149, 0}, {150, 0}, {151, 0}}));
    EXPECT_EQ(step(1, 10), 1);
    EXPECT_EQ(step(1, 9), 90) << "outside the range";
    ASSERT_TRUE(Seq_Module::CanUndo());

    // Copy writes nothing but still makes an entry; the entry of track 2 goes
    // back to track 2 even after the window moved to track 3.
    Seq_Module::ApplyFunction(0, copy);
    // The copy holds the inverted value, since Copy ran after Invert.
    EXPECT_EQ(copy[10], 1);
    EXPECT_TRUE(received().isEmpty());
    Seq_Module::SeqFunSeq = 2;
    // The newest entry goes first. It was made by Copy after Invert had run, so it brings back the
    // inverted track; the next one holds the ramp.
    EXPECT_TRUE(Seq_Module::Undo());
    Nrpns unchanged;
    for (int s = 0; s < 16; ++s)
        unchanged.append({136 + s, step(1, s)});
    EXPECT_EQ(received(), unchanged) << "the copy's entry: the track as it was, all 16 steps sent";
    EXPECT_TRUE(Seq_Module::Undo());
    Nrpns restored;
    // Undo writes with the same limits, so the 127 set directly at the start comes back as 126.
    for (int s = 0; s < 16; ++s)
        restored.append({136 + s, std::min<long long>(kRamp[size_t(s)], 126)});
    EXPECT_EQ(received(), restored);
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ(step(1, s), std::min<long long>(kRamp[size_t(s)], 126));
    EXPECT_FALSE(Seq_Module::CanUndo());
    EXPECT_FALSE(Seq_Module::Undo()) << "nothing left";
    EXPECT_TRUE(received().isEmpty());
}

TEST_F(FunctionsOnTheEditBuffer, ChordsRandomizersAndStepsKeepToTheirTrackAndRange)
{
    Seq_Module::SeqFunSeq = 0;
    Seq_Module::SeqFunFrom = 3;
    Seq_Module::SeqFunTo = 8;
    Seq_Module::ApplyChord(1);
    // Track 0 starts at 120, so the range's first step, 3, is sent as 123.
    EXPECT_EQ(received(), (Nrpns{{123, 0}, {124, 8}, {125, 14}, {126, 0}, {127, 8}, {128, 14}}));

    Seq_Module::SeedRandom(3);
    Track copy{};
    Seq_Module::ApplyFunction(4, copy);
    // The drawn values are not known beforehand, so the test compares what was sent with what the
    // edit buffer holds.
    const Nrpns sent = received();
    ASSERT_EQ(sent.size(), 6);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(sent[k].first, 123 + k);
        EXPECT_EQ(step(0, 3 + k), sent[k].second);
    }
    // One entry for the chord and one for the function, whatever number of steps each wrote.
    EXPECT_EQ(Seq_Module::SeqFunUndo->size(), 2);

    // A track number that is no track writes and records nothing.
    Seq_Module::SeqFunSeq = 4;
    Seq_Module::ApplyFunction(3, copy);
    Seq_Module::ApplyChord(0);
    Seq_Module::SeqFunSeq = -1;
    Seq_Module::ApplyFunction(3, copy);
    EXPECT_TRUE(received().isEmpty());
    EXPECT_EQ(Seq_Module::SeqFunUndo->size(), 2);
}

TEST_F(FunctionsOnTheEditBuffer, ChangeStepLimitsToTheStepsRangeAndIgnoresOtherSteps)
{
    // Steps count through all four tracks, 0 to 63, and are sent as 120 + step. Steps 0 to 15 go
    // up to 127, the others to 126: step 16 with 130 is sent as 136 with 126.
    struct Case {
        long long step, value;
        Nrpns sent;
    } const cases[] = {
        {0, 130, {{120, 127}}},  {16, 130, {{136, 126}}}, {63, 127, {{183, 126}}},
        {5, -5, {{125, 0}}},     {64, 10, {}},            {-1, 10, {}},
        {1000000, 1, {}},
    };
    for (const Case& c : cases) {
        Seq_Module::ChangeStep(c.step, c.value);
        EXPECT_EQ(received(), c.sent) << c.step << " " << c.value;
    }
    // A damaged undo entry naming no track is dropped without a write.
    Seq_Module::SeqFunUndo = QList<QByteArray>{QByteArray(1, char(9)) + QByteArray(16, char(1)), QByteArray()};
    // An entry is a track byte followed by sixteen values. Undo reports true for each entry it
    // takes off, even if that entry changes nothing, as with track 9 and the empty one.
    EXPECT_TRUE(Seq_Module::Undo());
    EXPECT_TRUE(Seq_Module::Undo());
    EXPECT_TRUE(received().isEmpty());
}
