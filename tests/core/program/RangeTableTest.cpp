/*
 * Checks that loading the labels sets the maxima of steps 120 to 135 to 127 and of 136 to 183 to
 * 126, and leaves the entries around them alone.
 */
#include "core/program/Declaration_Module.h"
#include "core/program/Declarations.h"

#include <gtest/gtest.h>

TEST(RangeTable, StartUpLoaderWritesTheStepMaxima)
{
    using Declaration_Module::sp_max;
    sp_max[50] = 77; // a sound parameter's maximum belongs to the parameter table
    Declarations::LoadLabels();
    for (int i = 120; i <= 135; ++i)
        EXPECT_EQ(sp_max[i], 127) << i;
    for (int i = 136; i <= 183; ++i)
        EXPECT_EQ(sp_max[i], 126) << i;
    EXPECT_EQ(sp_max[50], 77);
    EXPECT_EQ(sp_max[119], 0);
    EXPECT_EQ(sp_max[184], 0);
}
