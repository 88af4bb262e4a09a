/*
 * Checks the table PAMP, which turns a received NRPN from 0 to 116 into a parameter index, or into
 * -1 where the model has none. ZuvPamDK and ZuvPamKB both fill this one shared table, so a test
 * calls one of them first and then compares all 117 entries through expectMap.
 */
#include "core/program/MapModule.h"

#include <gtest/gtest.h>

namespace {

// The parameter index of each received NRPN 0..116, -1 where the model has none.
const int kDesktop[117] = {
    0,   1,   2,   3,   4,   6,   7,   8,   9,   10,  // 0-9
    12,  13,  14,  17,  18,  20,  21,  22,  23,  24,  // 10-19
    25,  26,  27,  28,  29,  30,  31,  32,  -1,  40,  // 20-29
    33,  34,  35,  36,  37,  38,  39,  41,  42,  43,  // 30-39
    44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  // 40-49
    54,  55,  56,  57,  58,  59,  60,  61,  62,  63,  // 50-59
    64,  65,  66,  67,  68,  70,  71,  72,  73,  74,  // 60-69
    75,  76,  77,  78,  79,  80,  81,  101, 102, 103, // 70-79
    104, 82,  83,  84,  85,  86,  87,  88,  89,  90,  // 80-89
    91,  95,  96,  15,  99,  -1,  16,  97,  69,  -1,  // 90-99
    98,  100, -1,  -1,  -1,  105, 106, 107, 108, -1,  // 100-109
    -1,  92,  93,  94,  5,   11,  19,                  // 110-116
};
// Not a constant shift of the Desktop table. NRPN 28 has no Desktop parameter but is 40 here,
// which moves many later entries up by one: NRPN 40 leads to 44 there and to 45 here.
const int kKeyboard[117] = {
    0,   1,   2,   3,   4,   6,   7,   8,   9,   10,  // 0-9
    12,  13,  14,  16,  17,  20,  21,  22,  23,  24,  // 10-19
    25,  26,  27,  28,  29,  30,  31,  32,  40,  41,  // 20-29
    33,  34,  35,  36,  37,  38,  39,  42,  43,  44,  // 30-39
    45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  // 40-49
    55,  56,  57,  58,  59,  60,  61,  62,  63,  64,  // 50-59
    65,  66,  67,  68,  69,  71,  72,  73,  74,  75,  // 60-69
    76,  77,  78,  79,  80,  81,  82,  107, 108, 109, // 70-79
    110, 83,  84,  85,  86,  87,  88,  89,  90,  91,  // 80-89
    92,  101, 102, 15,  105, 93,  94,  103, 70,  95,  // 90-99
    104, 106, -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  // 100-109
    19,  96,  97,  98,  5,   11,  18,                  // 110-116
};

// Taking the array by reference fixes its length at 117, so a table of another size does not
// compile.
void expectMap(const int (&expected)[117], const char* model)
{
    for (int n = 0; n <= 116; ++n)
        EXPECT_EQ(MapModule::PAMP[n], expected[n]) << model << " NRPN " << n;
    // This counts the expected table, not PAMP, and so guards the typed numbers above: each model
    // leaves 8 of the 117 NRPNs unused, and 117 - 8 = 109.
    int mapped = 0;
    for (int n = 0; n <= 116; ++n)
        mapped += expected[n] >= 0;
    EXPECT_EQ(mapped, 109);
}

} // namespace

TEST(MapModule, DesktopMap)
{
    MapModule::ZuvPamDK();
    expectMap(kDesktop, "Desktop");
}

TEST(MapModule, KeyboardMap)
{
    MapModule::ZuvPamKB();
    expectMap(kKeyboard, "Keyboard");
}

TEST(MapModule, FillingForOneModelLeavesNothingOfTheOther)
{
    // Both orders are needed because each model has gaps where the other has an entry. NRPN 105 is
    // 105 on the Desktop and -1 on the Keyboard, NRPN 28 is the reverse case, so a fill must write
    // its -1 entries too.
    MapModule::ZuvPamKB();
    MapModule::ZuvPamDK();
    expectMap(kDesktop, "Desktop after Keyboard");
    MapModule::ZuvPamKB();
    expectMap(kKeyboard, "Keyboard after Desktop");
}
