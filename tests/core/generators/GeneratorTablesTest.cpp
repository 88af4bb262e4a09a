// The generator tables of each model and a new generator model: rows, bytes,
// groups and names as the rest of the system keys on them, and the
// exclusion flags' bounds.

#include "core/base/Model.h"
#include "core/generators/GeneratParClass.h"
#include "core/params/Module_GenSupport.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declarations.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Both ends belong to the run, so {40, 40} is one byte.
struct Run {
    long long first, last;
};

// A table's bytes in row order, as runs of ascending bytes.
std::vector<long long> expand(std::initializer_list<Run> runs)
{
    // The order of the runs is kept and nothing is sorted: {{40, 41}, {35, 39}} gives 40, 41, 35,
    // 36, 37, 38, 39. A byte's place in the result is its row number.
    std::vector<long long> out;
    for (const Run& r : runs)
        for (long long b = r.first; b <= r.last; ++b)
            out.push_back(b);
    return out;
}

// first and last are row numbers, again both inclusive.
struct GroupRun {
    long long group, first, last;
};

std::vector<long long> groupsOf(std::initializer_list<GroupRun> runs)
{
    // Only the length of a run counts here, so the runs must be listed in row order and without
    // gaps for the row numbers to be true. {20, 98, 99} adds 20 twice, whatever stands before it.
    std::vector<long long> out;
    for (const GroupRun& r : runs)
        for (long long j = r.first; j <= r.last; ++j)
            out.push_back(r.group);
    return out;
}

// usable and last are row numbers, not counts. On the Desktop usable is 163, the last sequencer
// step, and last is 179, the final name character, which makes 180 rows.
struct ModelTable {
    long long model;
    long long usable, last;
    std::vector<long long> bytes;
    std::vector<long long> groups;
    // The bytes from 0 to 199 that no row stands for.
    std::set<long long> bytesWithoutRow;
};

std::vector<ModelTable> tables()
{
    // The runs add up to 185 bytes for rows 0 to 184. The last run holds the 64 steps in bytes 120
    // to 183 and the 16 name characters in bytes 184 to 199.
    const std::vector<long long> keyboardBytes =
        expand({{0, 14}, {16, 34}, {40, 41}, {35, 39}, {62, 70}, {42, 61}, {83, 92}, {71, 82}, {103, 110},
                {101, 102}, {93, 95}, {120, 199}});
    // Group numbers don't rise with the rows throughout: 20 and 21 come before 16 to 19, because
    // their bytes are listed ahead of the steps.
    const std::vector<long long> keyboardGroups =
        groupsOf({{0, 0, 5},     {1, 6, 11},     {2, 12, 18},    {3, 19, 25},    {4, 26, 30},    {5, 31, 35},
                  {6, 36, 40},   {7, 41, 49},    {8, 50, 54},    {9, 55, 59},    {10, 60, 64},   {11, 65, 69},
                  {12, 70, 79},  {13, 80, 91},   {14, 92, 93},   {15, 94, 99},   {20, 100, 101}, {21, 102, 104},
                  {16, 105, 120}, {17, 121, 136}, {18, 137, 152}, {19, 153, 168}, {100, 169, 184}});
    // Written out by hand instead of being computed from the runs, so a slip in either list shows.
    // 6 gaps here and 9 below make 15, which is 200 less the 185 rows.
    std::set<long long> keyboardGaps{15, 96, 97, 98, 99, 100};
    for (long long b = 111; b <= 119; ++b)
        keyboardGaps.insert(b);
    // 5 gaps and 15 more make 20, which is 200 less the Desktop's 180 rows.
    std::set<long long> desktopGaps{15, 16, 92, 93, 94};
    for (long long b = 105; b <= 119; ++b)
        desktopGaps.insert(b);
    return {
        {ModuleNew::MODEL_DESKTOP, 163, 179,
         expand({{0, 14}, {17, 34}, {40, 40}, {35, 39}, {61, 69}, {41, 60}, {82, 91}, {70, 81}, {97, 104},
                 {95, 96}, {120, 199}}),
         groupsOf({{0, 0, 5},     {1, 6, 11},     {2, 12, 17},    {3, 18, 24},    {4, 25, 29},    {5, 30, 33},
                   {6, 34, 38},   {7, 39, 47},    {8, 48, 52},    {9, 53, 57},    {10, 58, 62},   {11, 63, 67},
                   {12, 68, 77},  {13, 78, 89},   {14, 90, 91},   {15, 92, 97},   {20, 98, 99},   {16, 100, 115},
                   {17, 116, 131}, {18, 132, 147}, {19, 148, 163}, {100, 164, 179}}),
         desktopGaps},
        {ModuleNew::MODEL_KEYBOARD, 168, 184, keyboardBytes, keyboardGroups, keyboardGaps},
        {ModuleNew::MODEL_X4, 168, 184, keyboardBytes, keyboardGroups, keyboardGaps},
    };
}

class GeneratorTables : public testing::Test {
protected:
    // The model number is global, so the next test would otherwise start on whichever model was
    // built last.
    void TearDown() override { ModuleNew::ZUVOV_MODEL = ModuleNew::MODEL_DESKTOP; }
    static GeneratParClass build(long long model)
    {
        // The constructor picks its tables by this number, so it has to be set first.
        ModuleNew::ZUVOV_MODEL = model;
        return GeneratParClass();
    }
};

} // namespace

TEST_F(GeneratorTables, EachModelHasItsRowsBytesAndGroupsInTheirOneOrder)
{
    for (const ModelTable& t : tables()) {
        SCOPED_TRACE(t.model);
        const GeneratParClass g = build(t.model);
        EXPECT_EQ(g.GenUsablePar_Count, t.usable);
        EXPECT_EQ(g.GenPar_Count, t.last);
        ASSERT_EQ((long long)g.GenPar_Desc.size(), t.last + 1);
        EXPECT_EQ(g.GenPar_Inx, t.bytes);
        EXPECT_EQ(g.GenPar_Group, t.groups);

        // Looks from the bytes' side: each byte that no row names is collected and must match the
        // hand-written gaps.
        std::set<long long> missing;
        for (long long b = 0; b < 200; ++b)
            if (std::count(g.GenPar_Inx.begin(), g.GenPar_Inx.end(), b) == 0)
                missing.insert(b);
        EXPECT_EQ(missing, t.bytesWithoutRow);
        EXPECT_EQ(std::set<QString>(g.GenPar_Desc.begin(), g.GenPar_Desc.end()).size(), g.GenPar_Desc.size())
            << "no two rows share a name";

        // The step and name rows follow their pattern.
        for (long long j = t.usable - 63; j <= t.usable; ++j) {
            // The 64 steps end at row usable, so i runs from 0 to 63. Desktop row 116 gives i =
            // 16, hence "Seq 2 Step 1", and row 163 gives i = 63, hence "Seq 4 Step 16".
            const long long i = j - (t.usable - 63);
            EXPECT_EQ(g.GenPar_Desc[size_t(j)], QStringLiteral("Seq %1 Step %2").arg(i / 16 + 1).arg(i % 16 + 1));
        }
        for (long long k = 1; k <= 16; ++k)
            EXPECT_EQ(g.GenPar_Desc[size_t(t.usable + k)], QStringLiteral("Name Char %1").arg(k));
    }
}

TEST_F(GeneratorTables, NamesKeepTheirOwnSpellingAndTheE4DiffersFromTheKeyboardInThirteen)
{
    struct Name {
        long long model, row;
        const char* name;
    };
    // Names are compared character by character, so the space at the end of "Env 3 Repeat Mode "
    // and the two spaces in "Mod 1  Source" count.
    const Name names[] = {
        {ModuleNew::MODEL_DESKTOP, 0, "Osc 1 Freq"},
        {ModuleNew::MODEL_DESKTOP, 11, "Osc 2 Sub"},
        {ModuleNew::MODEL_DESKTOP, 15, "Osc Mix"},
        {ModuleNew::MODEL_DESKTOP, 17, "Ext In Volume"},
        {ModuleNew::MODEL_DESKTOP, 33, "Volume"},
        {ModuleNew::MODEL_DESKTOP, 47, "Env 3 Repeat Mode "},
        {ModuleNew::MODEL_DESKTOP, 69, "Mod Wheel Destination"},
        {ModuleNew::MODEL_DESKTOP, 78, "Mod 1 Source"},
        {ModuleNew::MODEL_DESKTOP, 98, "BPM Tempo"},
        {ModuleNew::MODEL_DESKTOP, 163, "Seq 4 Step 16"},
        {ModuleNew::MODEL_KEYBOARD, 11, "Osc 2 Sub Osc"},
        {ModuleNew::MODEL_KEYBOARD, 15, "Mix"},
        {ModuleNew::MODEL_KEYBOARD, 19, "Frequency"},
        {ModuleNew::MODEL_KEYBOARD, 34, "Pan Spread"},
        {ModuleNew::MODEL_KEYBOARD, 49, "Env 3 Repeat Mode "},
        {ModuleNew::MODEL_KEYBOARD, 80, "Mod 1  Source"},
        {ModuleNew::MODEL_KEYBOARD, 85, "Mod 2  Destination"},
        {ModuleNew::MODEL_KEYBOARD, 87, "Mod 3Amount"},
        {ModuleNew::MODEL_KEYBOARD, 104, "Unison ON/OFF"},
        {ModuleNew::MODEL_KEYBOARD, 184, "Name Char 16"},
        {ModuleNew::MODEL_X4, 2, "SOsc 1 hape/PW"},
        {ModuleNew::MODEL_X4, 40, "Release"},
        {ModuleNew::MODEL_X4, 80, "Mod 1 Source"},
    };
    for (const Name& n : names)
        EXPECT_EQ(build(n.model).GenPar_Desc[size_t(n.row)], QString::fromLatin1(n.name))
            << n.model << " row " << n.row;

    const GeneratParClass kb = build(ModuleNew::MODEL_KEYBOARD);
    const GeneratParClass x4 = build(ModuleNew::MODEL_X4);
    // Rows are compared by index over the Keyboard's length, which relies on the x4 having as many
    // rows; both have 185.
    std::vector<long long> differing;
    for (size_t j = 0; j < kb.GenPar_Desc.size(); ++j)
        if (kb.GenPar_Desc[j] != x4.GenPar_Desc[j])
            differing.push_back((long long)j);
    EXPECT_EQ(differing, (std::vector<long long>{2, 11, 13, 24, 40, 46, 47, 80, 82, 85, 87, 88, 91}));
}

TEST_F(GeneratorTables, EveryRowHasTheGroupOfTheEditorsDescriptorOfItsByte)
{
    for (long long model : {ModuleNew::MODEL_DESKTOP, ModuleNew::MODEL_KEYBOARD}) {
        SCOPED_TRACE(model);
        // The descriptors are built before build() sets the number, so it is set here as well.
        // Otherwise the descriptors of one model would be held against the rows of another.
        ModuleNew::ZUVOV_MODEL = model;
        Declarations::LoadLabels();
        New_Fun_Module::Construct_MH();
        const GeneratParClass g = build(model);
        for (size_t j = 0; j < g.GenPar_Inx.size(); ++j) {
            // Descriptors are found by byte, not by row: Desktop row 33 stands for byte 40, so its
            // group is read from ParV[40].
            const auto& d = Module_GenSupport::ParV[size_t(g.GenPar_Inx[j])];
            // Stops at a missing descriptor, since the next line reads through it.
            ASSERT_TRUE(d) << "row " << j;
            EXPECT_EQ(d->Group, g.GenPar_Group[j]) << "row " << j << " " << g.GenPar_Desc[j].toStdString();
        }
    }
}

TEST_F(GeneratorTables, ANewModelExcludesNothingAndItsFlagsStayInsideTheirBlocks)
{
    GeneratParClass g = build(ModuleNew::MODEL_KEYBOARD);
    // Each block is compared with zeros of its own length, so this says nothing about the lengths;
    // two of them are checked below.
    for (const QByteArray* block : {&g.GF_BUTSET, &g.GF_FILTER, &g.GF_PADSET, &g.GF_MOMDAD})
        EXPECT_EQ(*block, QByteArray(block->size(), '\0'));
    EXPECT_EQ(g.GF_FILTER.size(), 1000);
    EXPECT_EQ(g.GF_PADSET.size(), 100);
    EXPECT_FALSE(g.LAY_F[0] || g.LAY_F[1] || g.Pref_Loaded || g.MOM_Z12 || g.DAD_Z12);

    g.set_ParFilter(5, true);
    g.set_ButFilter(3, true);
    // The expected blocks are whole, so a flag that landed in a neighbouring byte or in the other
    // block would be noticed too.
    QByteArray filter(1000, '\0'), butset(1000, '\0');
    filter[5] = 1;
    butset[3] = 1;
    EXPECT_EQ(g.GF_FILTER, filter);
    EXPECT_EQ(g.GF_BUTSET, butset) << "a group flag leaves its rows' flags to the panel";
    g.set_ParFilter(5, false);
    EXPECT_EQ(g.GF_FILTER, QByteArray(1000, '\0'));

    // Indices outside a block change nothing.
    for (long long i : {-1LL, 1000LL, 5000LL}) {
        g.set_ParFilter(i, true);
        g.set_ButFilter(i, true);
        g.set_LayerFilter(i, true);
    }
    // There are two layer flags, so 2 is the first index outside them, as 1000 is for the blocks.
    g.set_LayerFilter(2, true);
    EXPECT_EQ(g.GF_FILTER, QByteArray(1000, '\0'));
    EXPECT_EQ(g.GF_BUTSET, butset);
    EXPECT_FALSE(g.LAY_F[0] || g.LAY_F[1]);
    g.set_LayerFilter(1, true);
    EXPECT_TRUE(g.LAY_F[1] && !g.LAY_F[0]);
}

TEST_F(GeneratorTables, AModelWithoutATableHasNoRows)
{
    const GeneratParClass g = build(0);
    EXPECT_TRUE(g.GenPar_Desc.empty() && g.GenPar_Inx.empty() && g.GenPar_Group.empty());
    EXPECT_EQ(g.GenPar_Count, 0);
    EXPECT_EQ(g.GenUsablePar_Count, 0);
    // The count is the number of the last row, so 0 could also mean a single row 0. That row must
    // therefore be refused explicitly.
    EXPECT_FALSE(g.RowTakesPart(0));
}
