/*
 * Checks the texts that SndValDes, SndParDes40, MainParDes, KeyListCol and KeyListCap return for
 * numeric ids, values and notes. Rows of id, value and expected text mostly go through
 * expectCaptions, which compares the strings exactly, odd blanks included. The fixture sets the
 * global ModuleNew::ZUVOV_MODEL before each test, because the text of destination value 44 depends
 * on it. One test changes that global and leaves it changed, relying on the next SetUp to put it
 * back.
 */
#include "core/params/ModuleNew.h"
#include "core/program/CaptionModule.h"

#include <gtest/gtest.h>

using namespace CaptionModule;

namespace {

// One expected row. The text points at a string literal, so rows can be copied freely and nothing
// has to be released.
struct Caption {
    long long id;
    long long value;
    const char* text;
};

// Uses EXPECT_EQ so that a wrong row does not hide the rows after it. The id and value go into the
// message because every failure reports the same source line.
void expectCaptions(std::initializer_list<Caption> cases)
{
    for (const Caption& c : cases)
        EXPECT_EQ(SndValDes(c.id, c.value), QString::fromLatin1(c.text)) << "id " << c.id << " value " << c.value;
}

class CaptionTest : public ::testing::Test {
protected:
    // The model is a process-wide global, so a value left by an earlier test would otherwise
    // decide the texts here.
    void SetUp() override { ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP; }
};

} // namespace

TEST_F(CaptionTest, NumericRules)
{
    // Ids 1, 20, 66 and 81 show the value minus an offset: 50 for id 1, so 0 gives -50, and 127
    // for the others, so 200 under id 81 gives 73. Id 93 puts three blanks before the number
    // whatever its width, as 2 and 12 show.
    expectCaptions({
        {1, 0, "-50"},   {1, 50, "0"},          {1, 100, "50"},  {20, 0, "-127"}, {20, 127, "0"},
        {20, 254, "127"}, {66, 0, "-127"},      {81, 200, "73"}, {91, 120, "120 bpm"}, {91, 30, "30 bpm"},
        {93, 2, "Range   2"}, {93, 12, "Range   12"},
        // Ids without a rule of their own: the plain number.
        {3, 77, "77"},   {101, 1, "1"},         {184, 5, "5"},   {-5, -3, "-3"},  {222, 64, "64"},
    });
}

TEST_F(CaptionTest, ValueLists)
{
    // Most rows pair the last value of a list with the first one past it, so a list that grows or
    // shrinks by one entry fails. Id 2 counts from 4 with two digits: 13 gives PW 09, and 150
    // gives PW 146, so the count is not capped at 99. Id 37 shows plain numbers up to 150, named
    // steps from 151 to 166 and plain numbers again from 167. Id 999 answers with an empty text
    // past its end, not with the star mark.
    expectCaptions({
        {2, 0, "OFF"},       {2, 3, "SAW/TRI"},         {2, 4, "PW 00"},          {2, 13, "PW 09"},
        {2, 14, "PW 10"},    {2, 103, "PW 99"},         {2, 150, "PW 146"},
        {11, 0, "Fixed Rate"}, {11, 3, "Fixed Time Auto"}, {11, 4, "*/*"},
        {37, 150, "150"},    {37, 151, "32 st"},        {37, 158, "1.5 st"},      {37, 160, "2/3 st"},
        {37, 166, "1/16 st"}, {37, 167, "167"},
        {38, 0, "Triangle"}, {38, 3, "Pulse (square)"}, {38, 4, "Random"},        {38, 5, "*/*"},
        {65, 0, "OFF"},      {65, 4, "Sequence Track 4"}, {65, 10, "Amp Envelope"}, {65, 17, "MIDI Expression"},
        {65, 22, "Peak Hold"}, {65, 23, "*/*"},
        {92, 0, "Half Note"}, {92, 3, "8th N 1/2S"},    {92, 4, "8th N FS"},      {92, 8, "16th N S"},
        {92, 12, "64th N T"}, {92, 13, "*/*"},
        {94, 3, "No G/R"},   {94, 5, "Audio In"},       {94, 6, "*/*"},
        {95, 0, "Low Note "}, {95, 1, "Low Note RT"},   {95, 2, "High Note "},    {95, 5, "Last Note Hit RT"},
        {95, 6, "*/*"},
        {96, 0, "1 voice"},  {96, 4, "8 voice detune3"}, {96, 5, "*/*"},
        {97, 0, "Up"},       {97, 2, "Up/Down"},        {97, 9, "2 Oct Random"},  {97, 14, "3 Oct Random"},
        {97, 15, "*/*"},
        {113, 2, "AUDIO 1"}, {113, 3, "*/*"},
        {119, 0, "8 Voice"}, {119, 2, "Split"},         {119, 3, "*/*"},
        {120, 0, "*/*"},     {120, 125, "*/*"},         {120, 126, "REST"},       {120, 127, "RESET"},
        {120, 128, "*/*"},
        {500, 1, "All Voices"}, {500, 2, "All Detune  1"}, {500, 3, "All Detune 2"}, {500, 4, "All Detune  3"},
        {500, 5, "*/*"},
        {501, 0, "Low Note"}, {501, 5, "Last Retrig"},  {501, 6, "*/*"},
        {999, 0, "Internal"}, {999, 3, "External-Sent"}, {999, 4, ""},
        // Note names under ids 0 and 111.
        {0, 60, "C5"},       {111, 61, "C#5"},
    });
}

TEST_F(CaptionTest, ValuesOutsideAListNeverReadPastIt)
{
    // The three probes lie far below zero, just below it and far above the lists, so both a
    // missing lower check and a missing upper check would show.
    for (long long v : {-1000000LL, -1LL, 1000000LL}) {
        for (long long id : {11, 38, 65, 92, 94, 95, 96, 97, 113, 119, 120, 500, 501})
            EXPECT_EQ(SndValDes(id, v), QStringLiteral("*/*")) << id << " " << v;
        // These ids answer an unknown value with an empty text. A caller that looks for the star
        // mark to skip values will therefore still see them.
        for (long long id : {40, 400, 401, 403, 441, 442, 105, 999})
            EXPECT_EQ(SndValDes(id, v), QString()) << id << " " << v;
    }
    // A negative value under id 2 must not reach the PW rule, which would subtract 4 and print a
    // negative width.
    EXPECT_EQ(SndValDes(2, -1), QStringLiteral("*/*"));
    // Id 37 falls back to the plain number on both sides of its named steps, and id 93 keeps the
    // minus sign after its prefix.
    EXPECT_EQ(SndValDes(37, -1), QStringLiteral("-1"));
    EXPECT_EQ(SndValDes(37, 1000), QStringLiteral("1000"));
    EXPECT_EQ(SndValDes(93, -4), QStringLiteral("Range   -4"));
    EXPECT_EQ(MainParDes(5, 4), QStringLiteral("4"));
}

TEST_F(CaptionTest, DestinationListsDifferOnlyAt44AndTheirEnd)
{
    // The index is the destination value itself, so the order of these texts is part of the test.
    // Entry 44 is the text for the Desktop and Keyboard models; the X4 text is checked at the end.
    const char* common[47] = {
        "OFF", "Osc 1 Freq", "Osc 2 Freq", "Osc All Freq", "Osc Mix", "Noise Level", "Osc 1 Pulse Width",
        "Osc 2 Pulse Width", "Osc All PW", "Low Pass", "Resonance", "Audio Mod", "VCA Level", "Output Pan",
        "LFO 1 Freq", "LFO 2 Freq", "LFO 3 Freq", "LFO 4 Freq", "LFO All Freq", "LFO 1 Amt", "LFO 2 Amt",
        "LFO 3 Amt", "LFO 4 Amt", "LFO All Amt", "Env 1 Amt", "Env 2 Amt", "Env 3 Amt", "Env All Amounts",
        "Env 1 Attack", "Env 2 Attack", "Env 3 Attack", "Env All Attacks", "Env 1 Decay", "Env 2 Decay",
        "Env 3 Decay", "Env All Decays", "Env 1 Release", "Env 2 Release", "Env 3 Release", "Env All Releases",
        "Mod 1 Amt", "Mod 2 Amt", "Mod 3 Amt", "Mod 4 Amt", "Audio In Vol", "Sub Osc 1", "Sub Osc 2"};
    // The lists part at 47 and 48. Ids 441 and 442 have the same text at both values, while the
    // other four have Feedback Gain at 47 and their own slew text at 48.
    const struct {
        long long id;
        const char* at47;
        const char* at48;
    } variants[] = {{40, "Feedback Gain", "Seq Slew"},          {400, "Feedback Gain", "Seq Slew"},
                    {401, "Feedback Gain", "Seq 1 Slew"},       {403, "Feedback Gain", "Seq 3 Slew"},
                    {441, "Sequencer 1 Slew", "Sequencer 1 Slew"}, {442, "Sequencer 3 Slew", "Sequencer 3 Slew"}};
    // Both models have to give identical lists, so the whole comparison runs once for each.
    for (long long model : {ModuleNew::MODEL_DESKTOP, ModuleNew::MODEL_KEYBOARD}) {
        ModuleNew::ZUVOV_MODEL = model;
        for (const auto& var : variants) {
            for (int v = 0; v <= 46; ++v)
                EXPECT_EQ(SndValDes(var.id, v), QString::fromLatin1(common[v])) << var.id << " " << v;
            EXPECT_EQ(SndValDes(var.id, 47), QString::fromLatin1(var.at47));
            EXPECT_EQ(SndValDes(var.id, 48), QString::fromLatin1(var.at48));
            // 49 is the first value past the end of all six lists.
            EXPECT_EQ(SndValDes(var.id, 49), QString());
        }
    }
    EXPECT_EQ(SndParDes40(44), QStringLiteral("Audio In Vol"));
    // Value 44 is the one that follows the model. It is read once directly and once through id
    // 442, to show that a variant list takes the same model-dependent text.
    ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_X4;
    EXPECT_EQ(SndParDes40(44), QStringLiteral("Feedback Amount"));
    EXPECT_EQ(SndValDes(442, 44), QStringLiteral("Feedback Amount"));
}

TEST_F(CaptionTest, AssignableParameters)
{
    // The step names run in blocks of 16 from 120: sequence n, step s sits at 120 + 16 * (n - 1) +
    // (s - 1), so sequence 3, step 16 is 120 + 32 + 15 = 167. The rows check both ends of each
    // block, then both ends of the name characters, 184 and 199, and the empty text at 200.
    expectCaptions({
        {105, 0, "OSC1 FREQ"},       {105, 4, "OSC1 Kbd On/Off"}, {105, 12, "Sync Osc 2->1"},
        {105, 15, "P-Bend Range"},   {105, 17, "OSC 1->2 Mix"},   {105, 19, "Audio In Volume"},
        {105, 24, "Filter Poles"},   {105, 40, "Preset Volume"},  {105, 44, "LFO 1 Mod  Destin"},
        {105, 59, "LFO 4 Mod  Destin"}, {105, 61, "Env 3 Mod Destin"}, {105, 69, "Repeat Mode"},
        {105, 81, "Mod 4 Destination"}, {105, 83, "Mod Wheel  Dest"}, {105, 85, "Pressure  Dest"},
        {105, 87, "Breath  Destin"}, {105, 90, "Foot Cntr Amount"}, {105, 95, "BMP Tempo"},
        {105, 101, "Sequence 1 Dest"}, {105, 108, "Knob 4"},     {105, 109, "  Reserved"},
        {105, 119, "  Reserved"},    {105, 120, "Seq 1 Step 1"},  {105, 135, "Seq 1 Step 16"},
        {105, 136, "Seq 2 Step 1"},  {105, 151, "Seq 2 Step 16"}, {105, 152, "Seq 3 Step 1"},
        {105, 167, "Seq 3 Step 16"}, {105, 168, "Seq 4 Step 1"},  {105, 183, "Seq 4 Step 16"},
        {105, 184, "Name Character 1"}, {105, 199, "Name Character 16"}, {105, 200, ""},
    });
}

TEST_F(CaptionTest, NoteNames)
{
    // The octave is the note divided by 12 and the name comes from the remainder: 61 is 5 * 12 +
    // 1, hence C#5. There is no stop at 127, so 132 gives C11. Below zero, exact multiples of 12
    // such as -12 still get a name, while -1 and -11 give an empty text.
    const struct {
        long long note;
        const char* name;
    } notes[] = {{0, "C0"},  {1, "C#0"}, {2, "D0"},   {3, "D#0"},   {4, "E0"},    {5, "F0"},  {6, "F#0"},
                 {7, "G0"},  {8, "G#0"}, {9, "A0"},   {10, "A#0"},  {11, "B0"},   {12, "C1"}, {60, "C5"},
                 {61, "C#5"}, {127, "G10"}, {132, "C11"}, {-1, ""}, {-11, ""},   {-12, "C-1"}, {-24, "C-2"}};
    for (const auto& n : notes)
        EXPECT_EQ(KeyListCol(n.note), QString::fromLatin1(n.name)) << n.note;

    // Here an octave has 24 steps, two to a semitone, and the odd step adds a plus sign. 17 halves
    // to 8 with 1 left over, so it is G# with a plus in octave 0; 125 is 5 * 24 + 5, which gives
    // D+5.
    const struct {
        long long value;
        const char* name;
    } quarters[] = {{0, "C0"},   {1, "C+0"},  {2, "C#0"},  {3, "C#+0"}, {7, "D#+0"}, {12, "F#0"}, {17, "G#+0"},
                    {21, "A#+0"}, {23, "B+0"}, {24, "C1"}, {47, "B+1"},  {50, "C#2"},  {125, "D+5"}, {127, "D#+5"},
                    {-1, ""},    {-24, "C-1"}};
    for (const auto& q : quarters)
        EXPECT_EQ(KeyListCap(q.value), QString::fromLatin1(q.name)) << q.value;
}
