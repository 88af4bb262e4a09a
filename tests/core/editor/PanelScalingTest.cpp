// The editor's zoom factor from the window's width and the places of the
// panels and wood side panels that follow from it, and the ten sections of
// the program panel that a contextual click opens.

#include "core/editor/PanelScaling.h"
#include "core/editor/ProgramPanelDesign.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace PanelScaling;

TEST(PanelScaling, FactorFollowsTheWidthInSinglePrecision)
{
    const struct {
        double width;
        bool wood;
        float factor;
    } cases[] = {
        {1150, false, 1.0f},
        {380, false, 0.33043477f}, // just below the exact quotient
        {1725, false, 1.5f},
        {1216, true, 1.0f},
        {1725, true, 1.4185855f},
        {575, false, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        ASSERT_TRUE(Factor(c.width, c.wood).has_value());
        EXPECT_EQ(*Factor(c.width, c.wood), c.factor);
    }
}

TEST(PanelScaling, AWidthBelowTheMinimumOrNoNumberLeavesTheLayoutAndTheFactorStaysInItsRange)
{
    // A minimised window reports 0: no factor, so no division by it later.
    for (double width : {0.0, -5.0, 379.0, 379.99, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(Factor(width, false).has_value()) << width;
    EXPECT_EQ(*Factor(1e9, false), 1.5f);
    EXPECT_EQ(*Factor(std::numeric_limits<double>::infinity(), true), MaxFactor(true));
    for (bool wood : {false, true})
        for (double width = MIN_WIDTH; width <= 4000; width += 7.5) {
            const float f = *Factor(width, wood);
            ASSERT_GE(f, MinFactor(wood));
            ASSERT_LE(f, MaxFactor(wood));
        }
}

TEST(PanelScaling, PanelsAndWoodAreRoundedDown)
{
    const float desktopMin = *Factor(380, false);
    EXPECT_EQ(FullPanel(desktopMin, false), (Rect{0, 20, 379, 221}));
    EXPECT_EQ(FullPanel(1.5f, false), (Rect{0, 20, 1725, 1005}));
    EXPECT_EQ(FullPanel(1.0f, true), (Rect{33, 20, 1150, 670}));
    const float keyboardMax = *Factor(1725, true);
    EXPECT_EQ(FullPanel(keyboardMax, true), (Rect{46, 20, 1631, 950}));
    EXPECT_EQ(RightWoodLeft(keyboardMax), 1678);
    EXPECT_EQ(RightWoodLeft(1.0f), 1183);

    // The program panel as a miniature over the sequencer panel.
    EXPECT_EQ(Miniature(1.0f, false), (Rect{630, 190, 442, 257}));
    EXPECT_EQ(Miniature(1.0f, true), (Rect{663, 190, 442, 257}));
    EXPECT_EQ(MiniatureFactor(1.0f), float(1.0 / 2.6));
    // The switch places it from the wood's rounded width, the scaling from
    // the sum: a pixel apart at some factors.
    EXPECT_EQ(MiniatureAfterSwitch(keyboardMax, true).left, 939);
    EXPECT_EQ(Miniature(keyboardMax, true).left, 940);
}

TEST(ProgramPanelSections, ContextualClickZonesHaveExclusiveBounds)
{
    using ProgramPanelDesign::FindSection;
    EXPECT_EQ(FindSection(100, 200), 2);
    EXPECT_EQ(FindSection(100, 160), -1); // between sections 1 and 2
    EXPECT_EQ(FindSection(10, 50), -1);   // left of every section
    EXPECT_EQ(FindSection(13, 50), -1);   // on section 1's left bound
    EXPECT_EQ(FindSection(14, 50), 1);
    EXPECT_EQ(FindSection(664, 155), 1);
    EXPECT_EQ(FindSection(700, 156), 8); // section 1 ends at 156, section 8 at 157
    EXPECT_EQ(FindSection(1137, 400), 10);
    EXPECT_EQ(FindSection(1136, 100), 8);
    EXPECT_EQ(FindSection(1137, 100), -1);
    for (long long s = 1; s <= ProgramPanelDesign::SECTION_COUNT; ++s) {
        const auto& zone = *ProgramPanelDesign::SectionOf(s);
        EXPECT_EQ(FindSection((zone.left + zone.right) / 2, (zone.top + zone.bottom) / 2), s);
        // The zoom window's region holds the whole zone.
        EXPECT_LE(zone.regionLeft, zone.left + 1);
        EXPECT_GE(zone.regionLeft + zone.regionWidth, zone.right - 1);
        EXPECT_GE(zone.regionTop + zone.regionHeight, zone.bottom - 1);
    }
    for (long long s : {0LL, -1LL, 11LL, 1000LL})
        EXPECT_EQ(ProgramPanelDesign::SectionOf(s), nullptr);
    EXPECT_STREQ(ProgramPanelDesign::SectionTitle(10, 37), "ASSIGN");
    EXPECT_STREQ(ProgramPanelDesign::SectionTitle(10, 39), "UNISON");
    EXPECT_STREQ(ProgramPanelDesign::SectionTitle(10, 41), "UNISON");
}
