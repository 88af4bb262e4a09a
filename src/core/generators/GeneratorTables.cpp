// The generator tables of the three models: for every program byte that the
// generators may change, its row's name, byte and group, in the one order
// that row numbers (filters, preset files, pad assignments) depend on. The
// sequencer step rows and the name rows follow a fixed pattern and are made
// after the parameter rows of each table.

#include "core/generators/GeneratParClass.h"

#include <iterator>
#include <span>

namespace {

// One generator row as the tables keep it. Its position in the table is its row number, which need
// not equal its byte: on the Desktop row 33 is byte 40 and row 34 is byte 35. Inserting, removing
// or moving an entry shifts the later row numbers, and saved filters would then apply to other
// parameters.
struct TableRow {
    long long byte;
    long long group;
    const char* name;
};

// The parameter rows of the Vazur Avizoru before its step rows.
constexpr TableRow kDesktopRows[] = {
    {0, 0, "Osc 1 Freq"},
    {1, 0, "Osc 1 Fine"},
    {2, 0, "Osc 1 Shape/PW"},
    {3, 0, "Osc 1 Glide"},
    {4, 0, "Osc 1 Keyboard"},
    {5, 0, "Osc 1 Sub"},
    {6, 1, "Osc 2 Freq"},
    {7, 1, "Osc 2 Fine"},
    {8, 1, "Osc 2 Shape/PW"},
    {9, 1, "Osc 2 Glide"},
    {10, 1, "Osc 2 Keyboard"},
    {11, 1, "Osc 2 Sub"},
    {12, 2, "Sync Osc 2->1"},
    {13, 2, "Osc Glide Mode"},
    {14, 2, "Osc Slop"},
    {17, 2, "Osc Mix"},
    {18, 2, "Noise"},
    {19, 2, "Ext In Volume"},
    {20, 3, "LPF Frequency"},
    {21, 3, "LPF Resonance"},
    {22, 3, "LPF Key Amt"},
    {23, 3, "LPF Audio Mod"},
    {24, 3, "LPF 4 Pole"},
    {25, 3, "LPF Env Amount"},
    {26, 3, "LPF Velocity"},
    {27, 4, "LPF Env Delay"},
    {28, 4, "LPF Env Attack"},
    {29, 4, "LPF Env Decay"},
    {30, 4, "LPF Env Sustain"},
    {31, 4, "LPF Env Release"},
    {32, 5, "VCA Level"},
    {33, 5, "VCA Env Amount"},
    {34, 5, "VCA Velocity"},
    {40, 5, "Volume"},
    {35, 6, "VCA Env Delay"},
    {36, 6, "VCA Env Attack"},
    {37, 6, "VCA Env Decay"},
    {38, 6, "VCA Env Sustain"},
    {39, 6, "VCA Env Release"},
    {61, 7, "Env 3 Destination"},
    {62, 7, "Env 3 Amount"},
    {63, 7, "Env 3 Velocity"},
    {64, 7, "Env 3 Delay"},
    {65, 7, "Env 3 Attack"},
    {66, 7, "Env 3 Decay"},
    {67, 7, "Env 3 Sustain"},
    {68, 7, "Env 3 Release"},
    {69, 7, "Env 3 Repeat Mode "},
    {41, 8, "LFO 1 Frequency"},
    {42, 8, "LFO 1 Shape"},
    {43, 8, "LFO 1 Amount"},
    {44, 8, "LFO 1 Destination"},
    {45, 8, "LFO 1 Sync"},
    {46, 9, "LFO 2 Frequency"},
    {47, 9, "LFO 2 Shape"},
    {48, 9, "LFO 2 Amount"},
    {49, 9, "LFO 2 Destination"},
    {50, 9, "LFO 2 Sync"},
    {51, 10, "LFO 3 Frequency"},
    {52, 10, "LFO 3 Shape"},
    {53, 10, "LFO 3 Amount"},
    {54, 10, "LFO 3 Destination"},
    {55, 10, "LFO 3 Sync"},
    {56, 11, "LFO 4 Frequency"},
    {57, 11, "LFO 4 Shape"},
    {58, 11, "LFO 4 Amount"},
    {59, 11, "LFO 4 Destination"},
    {60, 11, "LFO 4 Sync"},
    {82, 12, "Mod Wheel Amount"},
    {83, 12, "Mod Wheel Destination"},
    {84, 12, "Pressure Amount"},
    {85, 12, "Pressure Destination"},
    {86, 12, "Breath Amount"},
    {87, 12, "Breath Destination"},
    {88, 12, "Velocity Amount"},
    {89, 12, "Velocity Destination"},
    {90, 12, "Foot Pd Amount"},
    {91, 12, "Foot Pd Destination"},
    {70, 13, "Mod 1 Source"},
    {71, 13, "Mod 1 Amount"},
    {72, 13, "Mod 1 Dest"},
    {73, 13, "Mod 2 Source"},
    {74, 13, "Mod 2 Amount"},
    {75, 13, "Mod 2 Dest"},
    {76, 13, "Mod 3 Source"},
    {77, 13, "Mod 3 Amount"},
    {78, 13, "Mod 3 Dest"},
    {79, 13, "Mod 4 Source"},
    {80, 13, "Mod 4 Amount"},
    {81, 13, "Mod 4 Dest"},
    {97, 14, "Arp Mode"},
    {98, 14, "Arp On/Off"},
    {99, 15, "Sequencer Trigger"},
    {100, 15, "Sequencer On/Off"},
    {101, 15, "Sequence 1 Dest"},
    {102, 15, "Sequence 2 Dest"},
    {103, 15, "Sequence 3 Dest"},
    {104, 15, "Sequence 4 Dest"},
    {95, 20, "BPM Tempo"},
    {96, 20, "Clock Divide"},
};

// The parameter rows of the Viviz Izirodir before its step rows; the Zazav e4
// has the same rows and differs only in the names below.
constexpr TableRow kKeyboardRows[] = {
    {0, 0, "Osc 1 Freq"},
    {1, 0, "Osc 1 Fine"},
    {2, 0, "Osc 1 Shape/PW"},
    {3, 0, "Osc 1 Glide"},
    {4, 0, "Osc 1 Keyboard"},
    {5, 0, "Osc 1 Sub"},
    {6, 1, "Osc 2 Freq"},
    {7, 1, "Osc 2 Fine"},
    {8, 1, "Osc 2 Shape/PW"},
    {9, 1, "Osc 2 Glide"},
    {10, 1, "Osc 2 Keyboard"},
    {11, 1, "Osc 2 Sub Osc"},
    {12, 2, "Sync Osc 2->1"},
    {13, 2, "Osc Glide Mode"},
    {14, 2, "Osc Slop"},
    {16, 2, "Mix"},
    {17, 2, "Noise"},
    {18, 2, "Feedback Amt"},
    {19, 2, "Feedback Gain"},
    {20, 3, "Frequency"},
    {21, 3, "Resonance"},
    {22, 3, "LPF Key Amount"},
    {23, 3, "LPF Audio Mod"},
    {24, 3, "LPF 4 Pole"},
    {25, 3, "LPF Env Amount"},
    {26, 3, "LPF Velocity"},
    {27, 4, "LPF Env Delay"},
    {28, 4, "LPF Env Attack"},
    {29, 4, "LPF Env Decay"},
    {30, 4, "LPF Env Sustain"},
    {31, 4, "LPF Env Release"},
    {32, 5, "VCA Level"},
    {33, 5, "VCA Env Amount"},
    {34, 5, "VCA Velocity"},
    {40, 5, "Pan Spread"},
    {41, 5, "Volume"},
    {35, 6, "VCA Env Delay"},
    {36, 6, "VCA Env Attack"},
    {37, 6, "VCA Env Decay"},
    {38, 6, "VCA Env Sustain"},
    {39, 6, "VCA Env Release"},
    {62, 7, "Env 3 Destination"},
    {63, 7, "Env 3 Amount"},
    {64, 7, "Env 3 Velocity"},
    {65, 7, "Env 3 Delay"},
    {66, 7, "Env 3 Attack"},
    {67, 7, "Env 3 Decay"},
    {68, 7, "Env 3 Sustain"},
    {69, 7, "Env 3 Release"},
    {70, 7, "Env 3 Repeat Mode "},
    {42, 8, "LFO 1 Frequency"},
    {43, 8, "LFO 1 Shape"},
    {44, 8, "LFO 1 Amount"},
    {45, 8, "LFO 1 Destination"},
    {46, 8, "LFO 1 Sync"},
    {47, 9, "LFO 2 Frequency"},
    {48, 9, "LFO 2 Shape"},
    {49, 9, "LFO 2 Amount"},
    {50, 9, "LFO 2 Destination"},
    {51, 9, "LFO 2 Sync"},
    {52, 10, "LFO 3 Frequency"},
    {53, 10, "LFO 3 Shape"},
    {54, 10, "LFO 3 Amount"},
    {55, 10, "LFO 3 Destination"},
    {56, 10, "LFO 3 Sync"},
    {57, 11, "LFO 4 Frequency"},
    {58, 11, "LFO 4 Shape"},
    {59, 11, "LFO 4 Amount"},
    {60, 11, "LFO 4 Destination"},
    {61, 11, "LFO 4 Sync"},
    {83, 12, "Mod Wheel Amount"},
    {84, 12, "Mod Wheel Destination"},
    {85, 12, "Pressure Amount"},
    {86, 12, "Pressure Destination"},
    {87, 12, "Breath Amount"},
    {88, 12, "Breath Destination"},
    {89, 12, "Velocity Amount"},
    {90, 12, "Velocity Destination"},
    {91, 12, "Foot Pd Amount"},
    {92, 12, "Foot Pd Destination"},
    {71, 13, "Mod 1  Source"},
    {72, 13, "Mod 1 Amount"},
    {73, 13, "Mod 1 Destination"},
    {74, 13, "Mod 2 Source"},
    {75, 13, "Mod 2 Amount"},
    {76, 13, "Mod 2  Destination"},
    {77, 13, "Mod 3 Source"},
    {78, 13, "Mod 3Amount"},
    {79, 13, "Mod 3 Destination"},
    {80, 13, "Mod 4 Source"},
    {81, 13, "Mod 4 Amount"},
    {82, 13, "Mod 4 Destination"},
    {103, 14, "Arp Mode"},
    {104, 14, "Arp On/Off"},
    {105, 15, "Sequencer Trigger"},
    {106, 15, "Sequencer On/Off"},
    {107, 15, "Sequence 1 Dest"},
    {108, 15, "Sequence 2 Dest"},
    {109, 15, "Sequence 3 Dest"},
    {110, 15, "Sequence 4 Dest"},
    {101, 20, "BPM Tempo"},
    {102, 20, "Clock Divide"},
    {93, 21, "Unison Mode"},
    {94, 21, "Unison Assign"},
    {95, 21, "Unison ON/OFF"},
};

// A different name for one row of a shared table. The row is a position in the table, not a
// program byte: row 80 is the entry with byte 71. Byte and group cannot be changed this way.
struct Rename {
    size_t row;
    const char* name;
};
// The positions count from 0 in kKeyboardRows, so a change of order there has to be followed here.
// Row 24, for example, is byte 25, whose "LPF Env Amount" becomes "LPF Amount", and row 46 is byte
// 67, whose "Env 3 Decay" becomes "Decay". Rows not listed keep the keyboard's name.
constexpr Rename kX4Names[] = {
    {2, "SOsc 1 hape/PW"},
    {11, "Osc 2 Sub"},
    {13, "Glide Mode"},
    {24, "LPF Amount"},
    {40, "Release"},
    {46, "Decay"},
    {47, "Sustain"},
    {80, "Mod 1 Source"},
    {82, "Mod 1 Dest"},
    {85, "Mod 2 Dest"},
    {87, "Mod 3 Amount"},
    {88, "Mod 3 Dest"},
    {91, "Mod 4 Dest"},
};

// Adds one row at the end of all three lists. Rows should be added only through here, because
// element j of each list describes the same row and the lists must stay equally long.
void append(GeneratParClass& g, const QString& name, long long byte, long long group)
{
    g.GenPar_Desc.push_back(name);
    g.GenPar_Inx.push_back(byte);
    g.GenPar_Group.push_back(group);
}

// Appends the rows, then the four sequencer tracks' 16 steps, then the 16
// name characters, setting both counts on the way.
void build(GeneratParClass& g, std::span<const TableRow> rows, std::span<const Rename> renames = {})
{
    // The rows are added to whatever the lists already hold, and nothing is cleared first. A
    // second call on the same object would append a second set, so the constructor builds the rows
    // just once.
    for (size_t j = 0; j < rows.size(); ++j) {
        const char* name = rows[j].name;
        // Renames are matched by position in the table, so this works as long as j counts table
        // entries and not rows already in g. Without a rename list the loop does nothing, and if a
        // row were listed twice the later name would win.
        for (const Rename& r : renames)
            if (r.row == j)
                name = r.name;
        append(g, QString::fromLatin1(name), rows[j].byte, rows[j].group);
    }
    // Track t fills bytes 120 + 16t to 135 + 16t and belongs to group 16 + t. Track 2, step 1 (t =
    // 1, s = 0) is therefore byte 136 in group 17, and the last step of track 4 is byte 183 in
    // group 19. The inner loop runs over the steps, so the 16 rows of a track lie together.
    for (int t = 0; t < 4; ++t)
        for (int s = 0; s < 16; ++s)
            append(g, QStringLiteral("Seq %1 Step %2").arg(t + 1).arg(s + 1), 120 + 16 * t + s, 16 + t);
    // Must be taken here, after the steps and before the names, as it marks the last row that is a
    // parameter. The Desktop has 100 table rows and 64 steps, which gives 163; the Keyboard has
    // 105 table rows, which gives 168.
    g.GenUsablePar_Count = (long long)g.GenPar_Inx.size() - 1;
    // The names follow directly on the steps: k = 1 is byte 184 and k = 16 is byte 199. Their
    // group, 100, lies outside the groups 0 to 21 of the parameters.
    for (int k = 1; k <= 16; ++k)
        append(g, QStringLiteral("Name Char ") + QString::number(k), 183 + k, GeneratParClass::NAME_GROUP);
    // This is an index and not a number of rows, so loops over the rows run up to and including
    // it. It is 179 on the Desktop and 184 on the Keyboard, 16 above GenUsablePar_Count in both
    // cases.
    g.GenPar_Count = (long long)g.GenPar_Inx.size() - 1;
}

} // namespace

// Gives 180 rows, numbered 0 to 179.
void GeneratParClass::Init_Generator_DK()
{
    build(*this, kDesktopRows);
}

// Gives 185 rows. From row 15 on the numbers part from the Desktop's: there it is byte 17, here
// byte 16.
void GeneratParClass::Init_Generator_KB()
{
    build(*this, kKeyboardRows);
}

// Shares the keyboard's table, so a row number means the same byte and group on both models and
// only the shown name can differ. A change to kKeyboardRows therefore changes this model as well.
void GeneratParClass::Init_Generator_X4()
{
    build(*this, kKeyboardRows, kX4Names);
}
