// The parameter table of each model against an independent transcription of
// its rows, and the invariants that must hold over all of them.

#include "core/params/KelVirCont.h"
#include "core/params/ModuleNew.h"
#include "core/params/Module_GenSupport.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declaration_Module.h"

#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

using Module_GenSupport::ParV;

namespace {

// Lies outside the group numbers in use, which include -1, so an index that no range covers cannot
// match a group by chance.
constexpr long long NO_ROW = -99999;

// One expected row in the table's own coordinates. The top here is 16 more than the one the built
// descriptor holds. Param and nrpn are separate ids and often differ: Desktop index 54 has menu id
// 40 but NRPN 50.
struct Row {
    long long index;
    const char* caption;
    long long left, top, width, height, min, max, kind, param, group, nrpn;
};

// Rebuilds the shared table for one model. The model has to be set first because the build reads
// it, and every test calls this itself since the descriptors and the range table are global and
// would otherwise be left from the test before.
void build(long long model)
{
    // An unknown model number is allowed here; it leaves the panel parameters without rows.
    ModuleNew::ZUVOV_MODEL = model;
    // Entries above 110 belong to the range loader: mark them to see they are kept.
    Declaration_Module::sp_max.fill(777);
    New_Fun_Module::Construct_MH();
}

// Compares one built descriptor with its transcribed row. The index serves both as the position in
// the table and as the number the descriptor must carry.
void expectRow(const Row& r)
{
    SCOPED_TRACE(testing::Message() << "index " << r.index);
    const KelVirCont& c = *ParV[r.index];
    EXPECT_EQ(c.xIndex, r.index);
    EXPECT_EQ(c.Caption, QString::fromLatin1(r.caption));
    EXPECT_EQ(c.Left, r.left);
    // The build moves each row up by 16, so a listed top of 42 becomes 26 and the hidden -2000
    // becomes -2016.
    EXPECT_EQ(c.Top, r.top - 16);
    EXPECT_EQ(c.Width, r.width);
    EXPECT_EQ(c.Height, r.height);
    EXPECT_EQ(c.Min, r.min);
    EXPECT_EQ(c.Max, r.max);
    EXPECT_EQ(c.CntType, r.kind);
    EXPECT_EQ(c.Param, r.param);
    EXPECT_EQ(c.Group, r.group);
    EXPECT_EQ(c.NRPN, r.nrpn);
    EXPECT_EQ(c.mTop, float(r.top - 16));
    // The picture must have the size of the control, not the 10 by 10 of a slot without a row.
    EXPECT_EQ(c.ImageX.size(), QSize(int(r.width), int(r.height)));
}

// Groups as the tables list them, index ranges inclusive.
long long groupOf(const std::vector<std::tuple<long long, long long, long long>>& ranges,
                  long long index)
{
    // A group may own several separate ranges, as the mixer does with 12-14 and 17-19 on the
    // Desktop, so the list is searched by index and not by group.
    for (auto [group, from, to] : ranges)
        if (index >= from && index <= to)
            return group;
    return NO_ROW;
}

// Rows placed on the visible panel (not pushed far off it).
bool visible(const KelVirCont& c)
{
    // Leaves out the two "Rev" rows at left -1017, the sequence destinations at top -2016 and
    // slots without a width. They would otherwise stretch the measured panel bounds.
    return c.Left > 0 && c.Top > -1000 && c.Width > 0;
}

} // namespace

TEST(ParameterTable, DesktopRows)
{
    build(ModuleNew::MODEL_DESKTOP);
    // A selection of rows, not the whole table; the parameterised test below covers what must hold
    // for all of them.
    const Row rows[] = {
        {0, "Osc 1 Freq", 20, 42, 65, 64, 0, 120, 3, 0, 0, 0},
        {4, "Keyboard", 345, 72, 65, 32, 0, 1, 101, 4, 0, 4},
        {5, "Sub Osc 1", 475, 42, 65, 64, 0, 127, 3, 114, 0, 114},
        {10, "Keyboard", 345, 136, 65, 32, 0, 1, 101, 9, 1, 9},
        {12, "Sync Osc 2->1", 125, 22, 105, 16, 0, 1, 1, 10, 2, 10},
        {13, "Glide Mode", 382, 43, 100, 32, 0, 3, 0, 11, 2, 11},
        {15, "Pitch Bend Range", 1017, 133, 110, 32, 0, 12, 0, 93, 23, 93},
        {16, "Key Mode", 550, 135, 100, 32, 0, 5, 0, 95, 23, 96},
        {19, "Ext In Volume", 565, 42, 70, 64, 0, 127, 3, 116, 2, 116},
        {20, "Frequency", 20, 205, 65, 64, 0, 164, 3, 15, 3, 15},
        {24, "4 Pole", 20, 285, 65, 32, 0, 1, 101, 19, 3, 19},
        {25, "Amount", 150, 205, 65, 64, 0, 254, 3, 20, 3, 20},
        {31, "Release", 345, 269, 65, 64, 0, 127, 3, 26, 4, 26},
        {33, "Amount", 85, 368, 65, 64, 0, 127, 3, 30, 5, 30},
        {39, "Release", 280, 432, 65, 64, 0, 127, 3, 36, 6, 36},
        {40, "Volume", 500, 432, 65, 64, 0, 127, 3, 29, 5, 29},
        {45, "Sync", 648, 514, 66, 16, 0, 1, 1, 41, 8, 41},
        {50, "Sync", 784, 514, 65, 16, 0, 1, 1, 46, 9, 46},
        {54, "Destination", 872, 625, 120, 32, 0, 46, 0, 40, 10, 50},
        {56, "Frequency", 1003, 531, 65, 64, 0, 166, 3, 37, 11, 52},
        {61, "Destination", 30, 544, 120, 32, 0, 46, 0, 40, 7, 57},
        {62, "Amount", 150, 531, 65, 64, 0, 254, 3, 58, 7, 58},
        {69, "Repeat Mode ", 22, 606, 70, 45, 0, 1, 101, 98, 7, 98},
        {72, "Mod Dest", 600, 237, 120, 32, 0, 46, 0, 40, 13, 67},
        {80, "Amount", 720, 428, 60, 64, 0, 254, 3, 20, 13, 75},
        {82, "Amount", 933, 189, 60, 62, 0, 254, 3, 20, 12, 81},
        {91, "Foot Destination", 810, 457, 120, 32, 0, 46, 0, 40, 12, 90},
        {92, "", 1084, 214, 45, 32, 0, 127, 0, 111, 23, 111},
        {93, "Note Vel", 1019, 208, 65, 60, 0, 127, 3, 112, 23, 112},
        {94, "Play Sw Mode", 1029, 275, 95, 32, 0, 2, 0, 113, 23, 113},
        {95, "Tempo", 1040, 27, 65, 64, 30, 250, 3, 91, 20, 91},
        {96, "Clock Divide", 1017, 92, 110, 32, 0, 12, 0, 92, 20, 92},
        {97, "Arpeggiator", 921, 133, 81, 32, 0, 14, 0, 97, 14, 97},
        {98, "", 896, 134, 28, 16, 0, 1, 1, 101, 14, 100},
        {99, "Sequencer Trigger", 900, 92, 102, 32, 0, 5, 0, 94, 15, 94},
        {100, "Sequencer", 896, 72, 110, 16, 0, 1, 1, 102, 15, 101},
        {101, "Sequence 1 Dest", 1174, -2000, 110, 32, 0, 46, 0, 40, 15, 77},
        {102, "Sequence 2 Dest", 1174, -2000, 110, 32, 0, 47, 0, 40, 15, 78},
        {104, "Sequence 4 Dest", 1174, -2000, 110, 32, 0, 47, 0, 40, 15, 80},
        {105, "Knob 1", 1017, 360, 110, 32, 0, 199, 0, 105, 24, 105},
        {108, "Knob 4", 1017, 459, 110, 32, 0, 199, 0, 105, 24, 108},
        {109, "Rev", -1017, 426, 110, 32, 0, 199, 0, 105, -1, 0},
        {110, "Rev", -1017, 459, 110, 32, 0, 199, 0, 105, -1, 0},
    };
    for (const Row& r : rows)
        expectRow(r);
}

TEST(ParameterTable, KeyboardRows)
{
    build(ModuleNew::MODEL_KEYBOARD);
    // Indices do not carry over between models. Pan Spread takes 40 here, so Volume stands at 41
    // where the Desktop has it at 40, while its NRPN stays 29. Code that needs a parameter must
    // therefore look it up for the current model.
    const Row rows[] = {
        {0, "Osc 1 Freq", 20, 42, 65, 64, 0, 120, 3, 0, 0, 0},
        {5, "Sub Osc 1", 500, 42, 65, 64, 0, 127, 3, 114, 0, 114},
        {13, "Glide Mode", 395, 43, 100, 32, 0, 3, 0, 11, 2, 11},
        {16, "Mix", 280, 42, 65, 64, 0, 127, 3, 13, 2, 13},
        {18, "Feedback Amt", 575, 42, 80, 64, 0, 127, 3, 222, 2, 116},
        {19, "Feedback Gain", 575, 106, 80, 64, 0, 127, 3, 222, 2, 110},
        {23, "Audio Mod", 500, 269, 65, 64, 0, 127, 3, 18, 3, 18},
        {40, "Pan Spread", 435, 432, 65, 64, 0, 127, -1, 29, 5, 28},
        {41, "Volume", 500, 432, 65, 64, 0, 127, 3, 29, 5, 29},
        {42, "Frequency", 595, 531, 65, 62, 0, 166, 3, 37, 8, 37},
        {45, "Destination", 600, 625, 120, 32, 0, 47, 0, 400, 8, 40},
        {61, "Sync", 1056, 514, 65, 16, 0, 1, 1, 56, 11, 56},
        {63, "Amount", 150, 531, 65, 64, 0, 254, 3, 20, 7, 58},
        {70, "Repeat Mode ", 22, 606, 70, 45, 0, 1, 101, 98, 7, 98},
        {71, "Mod Source", 600, 204, 120, 32, 0, 22, 0, 65, 13, 65},
        {83, "Amount", 933, 189, 60, 62, 0, 254, 3, 20, 12, 81},
        {92, "Foot Destination", 810, 457, 120, 32, 0, 47, 0, 400, 12, 90},
        {93, "Mode", 1017, 426, 110, 32, 0, 4, 0, 500, 21, 95},
        {94, "Assign", 1017, 393, 110, 32, 0, 5, 0, 501, 21, 96},
        {95, "ON/OFF", 1017, 360, 110, 32, 0, 1, 1, 105, 21, 99},
        {96, "", 1084, 214, 45, 32, 0, 127, 0, 111, 23, 111},
        {98, "Play Sw Mode", 1029, 275, 95, 32, 0, 2, 0, 113, 23, 113},
        {101, "Tempo", 1040, 27, 65, 64, 30, 250, 3, 91, 20, 91},
        {104, "", 893, 134, 28, 16, 0, 1, 1, 101, 14, 100},
        {105, "Sequencer Trigger", 893, 92, 110, 32, 0, 5, 0, 94, 15, 94},
        {106, "Sequencer", 896, 72, 110, 16, 0, 1, 1, 102, 15, 101},
        {108, "Sequence 2 Dest", 1174, -2000, 110, 32, 0, 48, 0, 401, 15, 78},
        {109, "Sequence 3 Dest", 1174, -2000, 110, 32, 0, 47, 0, 400, 15, 79},
        {110, "Sequence 4 Dest", 1174, -2000, 110, 32, 0, 48, 0, 403, 15, 80},
    };
    for (const Row& r : rows)
        expectRow(r);

    // 99 and 100 have no row: fresh descriptors that carry only their NRPN and
    // the small picture of the undescribed panel slots.
    for (auto [index, nrpn] : {std::pair{99, 94}, std::pair{100, 101}}) {
        // The two NRPNs are also those of rows 105 and 106, so a search by number finds two
        // indices for each.
        const KelVirCont& c = *ParV[index];
        EXPECT_EQ(c.Caption, QString());
        EXPECT_EQ(c.Min, 0);
        EXPECT_EQ(c.Max, 0);
        EXPECT_EQ(c.CntType, 0);
        EXPECT_EQ(c.Group, 0);
        EXPECT_EQ(c.Left, 0);
        EXPECT_EQ(c.Width, 0);
        EXPECT_EQ(c.NRPN, nrpn);
        EXPECT_EQ(c.ImageX.size(), QSize(10, 10));
    }
}

TEST(ParameterTable, X4DiffersFromKeyboardInThreeRanges)
{
    build(ModuleNew::MODEL_X4);
    // The first of these, 71, goes up to 22 on the Keyboard.
    for (int i : {71, 74, 77, 80})
        EXPECT_EQ(ParV[i]->Max, 20);
    // One lower than the Keyboard's 2; index 105 below likewise drops from 5 to 4.
    EXPECT_EQ(ParV[98]->Max, 1);
    EXPECT_EQ(ParV[105]->Max, 4);
    // The range table has to follow the descriptor, or the two would bound the same parameter
    // differently.
    EXPECT_EQ(Declaration_Module::sp_max[105], 4);
    // Index 18 still carries the Keyboard's caption, which shows that the X4 is built on that
    // layout.
    EXPECT_EQ(ParV[18]->Caption, QStringLiteral("Feedback Amt"));
}

// Invariants that hold over every row of a model's table.
struct ModelInvariants {
    // Selects the table to build; the other members are the expectations for that model alone.
    long long model;
    std::vector<std::tuple<long long, long long, long long>> groups; // group, first, last index
    std::set<long long> unlaid;        // indices 0-110 without a row
    int paramDiffersFromNrpn;          // rows with both whose two ids differ
    std::map<long long, int> paramUse; // how many rows share a menu id
    std::set<long long> unusedNrpns;   // numbers 0-116 that no parameter has
    // NRPN number to the indices that carry it, in rising order, because the test collects them
    // that way and compares the lists whole.
    std::map<long long, std::vector<long long>> sharedNrpns;
    // The one index whose minimum is 30; the other rows start at 0.
    long long tempoIndex;
};

// Runs the same checks once for each set of expectations listed at the end.
class ParameterTableInvariants : public testing::TestWithParam<ModelInvariants> {};

TEST_P(ParameterTableInvariants, HoldOverAllRows)
{
    const ModelInvariants& m = GetParam();
    build(m.model);

    // Stops at the first missing slot, because the loops below dereference the pointers. Slots
    // 0-199 are filled and 200 stays null.
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(ParV[i]) << i;
    EXPECT_FALSE(ParV[200]);

    int differs = 0;
    std::map<long long, int> paramUse;
    std::map<long long, std::vector<long long>> byNrpn;
    // The minima start far above and the maxima at or below the panel's coordinates, so the first
    // visible row replaces them.
    long long minLeft = 1 << 20, maxRight = 0, minTop = 1 << 20, maxBottom = 0;
    for (long long i = 0; i <= 110; ++i) {
        SCOPED_TRACE(testing::Message() << "index " << i);
        const KelVirCont& c = *ParV[i];
        // NRPN 0 is a real number only at index 0; elsewhere it means that the slot has none, as
        // with the Desktop's "Rev" rows. This comes before the skip below because slots without a
        // row can still carry an NRPN, and the shared pairs count them.
        if (c.NRPN != 0 || i == 0)
            byNrpn[c.NRPN].push_back(i);
        // Slots without a row hold default values and would fail the layout checks that follow.
        if (m.unlaid.count(i))
            continue;
        EXPECT_EQ(c.xIndex, i);
        EXPECT_EQ(c.Group, groupOf(m.groups, i));
        EXPECT_EQ(c.xValue, 0);
        EXPECT_EQ(c.LedType, 1);
        EXPECT_EQ(c.ScaleWN, 1.0f);
        EXPECT_EQ(c.mLeft, float(c.Left));
        EXPECT_EQ(c.mTop, float(c.Top));
        EXPECT_EQ(c.ImageX.size(), QSize(int(c.Width), int(c.Height)));
        EXPECT_EQ(c.ImageX.depth(), 32);
        EXPECT_EQ(c.Min, i == m.tempoIndex ? 30 : 0);
        EXPECT_TRUE(c.CntType == 0 || c.CntType == 1 || c.CntType == 3 || c.CntType == 101
                    || c.CntType == -1);
        // The span is checked for knobs alone: one that runs from 30 to 250 must have 220.
        if (c.CntType == KelVirCont::KIND_KNOB) {
            EXPECT_EQ(c.Range, c.Max - c.Min);
        }
        // The Desktop's 109 and 110 have menu id 105 and no NRPN. Counting them would add two to
        // the differences, although there is no second id to compare.
        const bool hasNrpn = m.model == ModuleNew::MODEL_KEYBOARD || i <= 108;
        if (hasNrpn && c.Param != c.NRPN)
            ++differs;
        ++paramUse[c.Param];
        if (visible(c)) {
            minLeft = std::min(minLeft, c.Left);
            maxRight = std::max(maxRight, c.Left + c.Width);
            minTop = std::min(minTop, c.Top);
            maxBottom = std::max(maxBottom, c.Top + c.Height);
        }
    }
    EXPECT_EQ(differs, m.paramDiffersFromNrpn);
    // Looking up an id that no row has creates a count of 0, which is what the entries expecting 0
    // rely on. Ids missing from the expectations are not compared.
    for (auto [param, count] : m.paramUse)
        EXPECT_EQ(paramUse[param], count) << "menu id " << param;

    // Each NRPN number belongs to one index, except the listed pairs.
    for (const auto& [nrpn, indices] : byNrpn) {
        // A listed number must have exactly the listed indices. One that is not listed may have a
        // single index, so a new duplicate fails here.
        auto shared = m.sharedNrpns.find(nrpn);
        if (shared != m.sharedNrpns.end())
            EXPECT_EQ(indices, shared->second) << "NRPN " << nrpn;
        else
            EXPECT_EQ(indices.size(), 1u) << "NRPN " << nrpn;
        // Catches numbers beyond the range that the next loop walks through.
        EXPECT_LE(nrpn, 116);
    }
    // Works in both directions: a number fails if it is listed as unused but has a parameter, and
    // also if it has none and is not listed.
    for (long long n = 0; n <= 116; ++n)
        EXPECT_EQ(byNrpn.count(n) == 0, m.unusedNrpns.count(n) == 1) << "NRPN " << n;

    // The visible controls span the panel from x 20 to 1131 and y 6 to 643.
    EXPECT_EQ(minLeft, 20);
    EXPECT_EQ(maxRight, 1131);
    // Comes from rows listed at top 22, such as "Sync Osc 2->1", less the 16 taken off during the
    // build.
    EXPECT_EQ(minTop, 6);
    EXPECT_EQ(maxBottom, 643);

    // The range table takes the maxima of 0-110 and keeps the entries above.
    for (int i = 0; i <= 110; ++i) {
        // On the Desktop the range table holds 0 for 108-110 although their descriptors go up to
        // 199, so for these three the two sources must not be exchanged.
        const long long expected =
            m.model == ModuleNew::MODEL_DESKTOP && i >= 108 ? 0 : ParV[i]->Max;
        EXPECT_EQ(Declaration_Module::sp_max[i], expected) << i;
    }
    // The build must leave these at the marker set beforehand; anything else means that it wrote
    // past the panel parameters.
    for (int i = 111; i <= 400; ++i)
        ASSERT_EQ(Declaration_Module::sp_max[i], 777) << i;
}

// Each set lists the model, group ranges, slots without a row, count of differing ids, menu id
// counts, unused NRPNs, shared NRPNs and the tempo index, in the order of the struct's members. A
// row added to or moved within a model's table usually changes several of these together. The X4
// has no set here and is covered by its own test.
INSTANTIATE_TEST_SUITE_P(
    Models, ParameterTableInvariants,
    testing::Values(
        ModelInvariants{ModuleNew::MODEL_DESKTOP,
                        {{0, 0, 5}, {1, 6, 11}, {2, 12, 14}, {23, 15, 16}, {2, 17, 19},
                         {3, 20, 26}, {4, 27, 31}, {5, 32, 34}, {6, 35, 39}, {5, 40, 40},
                         {8, 41, 45}, {9, 46, 50}, {10, 51, 55}, {11, 56, 60}, {7, 61, 69},
                         {13, 70, 81}, {12, 82, 91}, {23, 92, 94}, {20, 95, 96}, {14, 97, 98},
                         {15, 99, 104}, {24, 105, 108}, {-1, 109, 110}},
                        {},
                        48,
                        {{40, 18}, {20, 10}, {105, 6}, {37, 4}, {38, 4}, {39, 4}, {65, 4}},
                        {28, 95, 99, 102, 103, 104, 109, 110},
                        {},
                        95},
        ModelInvariants{ModuleNew::MODEL_KEYBOARD,
                        {{0, 0, 5}, {1, 6, 11}, {2, 12, 14}, {23, 15, 15}, {2, 16, 19},
                         {3, 20, 26}, {4, 27, 31}, {5, 32, 34}, {6, 35, 39}, {5, 40, 41},
                         {8, 42, 46}, {9, 47, 51}, {10, 52, 56}, {11, 57, 61}, {7, 62, 70},
                         {13, 71, 82}, {12, 83, 92}, {21, 93, 95}, {23, 96, 98},
                         {20, 101, 102}, {14, 103, 104}, {15, 105, 110}},
                        {99, 100},
                        52,
                        {{400, 16}, {20, 11}, {222, 2}, {500, 1}, {501, 1}, {401, 1}, {403, 1},
                         {402, 0}, {40, 0}},
                        {102, 103, 104, 105, 106, 107, 108, 109},
                        {{94, {99, 105}}, {101, {100, 106}}},
                        101}));

TEST(ParameterTable, GroupNames)
{
    build(ModuleNew::MODEL_DESKTOP);
    // The position in this list is the group number the rows use, so reordering the names would
    // relabel the panel.
    const char* names[24] = {"OSCILLATOR 1", "OSCILLATOR 2", "MIXER",        "LOW PASS FILTER",
                             "FILTER ENVELOPE", "VCA",       "VCA ENVELOPE", "AUX ENVELOPE",
                             "LFO 1",        "LFO 2",        "LFO 3",        "LFO 4",
                             "CONTROLLERS",  "MOD CONTROLS", "ARP",          "SEQUENCER",
                             "SEQUENCER 1",  "SEQUENCER 2",  "SEQUENCER 3",  "SEQUENCER 4",
                             "CLOCK",        "UNISON",       "A-B MODE",     "MISC."};
    for (int g = 0; g < 24; ++g)
        EXPECT_EQ(New_Fun_Module::GrpName[g], QString::fromLatin1(names[g]));
    // The entries after the last name stay empty, including 24, the group of the Desktop's four
    // knobs.
    for (int g = 24; g <= 30; ++g)
        EXPECT_TRUE(New_Fun_Module::GrpName[g].isEmpty());
}

TEST(ParameterTable, StepsNameCharactersAndUndescribedSlots)
{
    build(ModuleNew::MODEL_DESKTOP);

    // The index is 120 + 16 * (sequence - 1) + (step - 1), so step 16 of sequence 4 is 120 + 48 +
    // 15 = 183. The cases take the first and last steps, where a wrong offset would show.
    struct Descriptor {
        int index;
        const char* caption;
        long long max, group;
        bool smallPicture;
    };
    for (const Descriptor& d : {Descriptor{120, "Seq 1 Step 1", 127, 16, true},
                                Descriptor{121, "Seq 1 Step 2", 127, 16, false},
                                Descriptor{135, "Seq 1 Step 16", 127, 16, false},
                                Descriptor{136, "Seq 2 Step 1", 126, 17, false},
                                Descriptor{183, "Seq 4 Step 16", 126, 19, false}}) {
        SCOPED_TRACE(d.index);
        const KelVirCont& c = *ParV[d.index];
        EXPECT_EQ(c.Caption, QString::fromLatin1(d.caption));
        EXPECT_EQ(c.Min, 0);
        EXPECT_EQ(c.Max, d.max);
        EXPECT_EQ(c.Group, d.group);
        // Steps start at -1, whereas panel rows start at 0.
        EXPECT_EQ(c.xValue, -1);
        EXPECT_EQ(c.NRPN, 0);
        // Only the first step shares the small picture of the slots before it; the later ones have
        // none.
        EXPECT_EQ(c.ImageX.size(), d.smallPicture ? QSize(10, 10) : QSize(0, 0));
    }
    // The sixteen characters follow the last step directly, at 184-199. Their range starts at 32,
    // the space, so control characters are kept out of a name.
    for (int n = 1; n <= 16; ++n) {
        const KelVirCont& c = *ParV[183 + n];
        EXPECT_EQ(c.Caption, QStringLiteral("Name Character %1").arg(n));
        EXPECT_EQ(c.Min, 32);
        EXPECT_EQ(c.Max, 127);
        EXPECT_EQ(c.Group, 100);
        EXPECT_EQ(c.CntType, 0);
        EXPECT_EQ(c.NRPN, 0);
        EXPECT_EQ(c.xValue, -1);
        EXPECT_TRUE(c.ImageX.isNull());
    }
    // These slots lie between the last panel parameter and the first step and must exist even
    // though nothing describes them.
    for (int i = 111; i <= 119; ++i) {
        const KelVirCont& c = *ParV[i];
        EXPECT_TRUE(c.Caption.isEmpty());
        EXPECT_EQ(c.Min, 0);
        EXPECT_EQ(c.Max, 0);
        EXPECT_EQ(c.NRPN, 0);
        EXPECT_EQ(c.ImageX.size(), QSize(10, 10));
    }
}

TEST(ParameterTable, UnknownModelLeavesPanelParametersFresh)
{
    // Model 0 matches none of the known ones, so no row is laid out and the maxima are not copied
    // either: the marker survives from index 0.
    build(0);
    for (int i = 0; i <= 110; ++i) {
        const KelVirCont& c = *ParV[i];
        EXPECT_EQ(c.Left, 0);
        EXPECT_EQ(c.Max, 0);
        EXPECT_EQ(c.Caption, QString());
        EXPECT_EQ(Declaration_Module::sp_max[i], 777);
    }
    // Steps and name characters do not depend on the model. Step 15 of sequence 2 is at 120 + 16 +
    // 14 = 150.
    EXPECT_EQ(ParV[150]->Caption, QStringLiteral("Seq 2 Step 15"));
    EXPECT_EQ(ParV[199]->Caption, QStringLiteral("Name Character 16"));
}

TEST(ParameterTable, EveryPanelSlotTakesAValueWithoutAskingForAFontOfNoSize)
{
    // The slots no row lays out have no zoom factor: their text size is 0,
    // which stands for the platform's default size.
    static QStringList warnings;
    // The list is static because a message handler is a plain function pointer and its lambda
    // cannot capture. It is emptied here since it would keep its texts if the test ran again in
    // the same process.
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& text) {
            // Other kinds of message are dropped while this handler is installed.
            if (type == QtWarningMsg)
                warnings << text;
        });
    for (long long model : {ModuleNew::MODEL_DESKTOP, ModuleNew::MODEL_KEYBOARD, ModuleNew::MODEL_X4}) {
        build(model);
        // Goes up to 120 to take in all the slots that have the small picture, beyond the panel's
        // own 0-110.
        for (int i = 0; i <= 120; ++i)
            ParV[i]->setValue(1, false);
    }
    // The handler is global to the process, so the earlier one is put back before the result is
    // checked and later tests report as usual.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}
