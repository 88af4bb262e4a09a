// Where the panel switch puts the editor's panels, at the designed factor, at
// a zoomed factor with the wooden side panels, and for a mode it does not know.

#include "core/editor/PanelSwitch.h"

#include <gtest/gtest.h>

// Gives PanelSwitch::Compute a mode, a zoom factor and the wood flag and compares the Layout it
// fills in. The return value tells whether the mode was known, so a caller has to look at it
// before using the Layout.
TEST(PanelSwitch, PlacesBothPanelsFromTheFactorRoundedDown)
{
    // At 1.4185855 with wood, the left edge is 33 * 1.4185855 = 46.8, so 46, and the width 1150 *
    // 1.4185855 = 1631.4, so 1631. The miniature starts at 46 + 630 * 1.4185855 = 939.7, so 939.
    const struct {
        const char* what;
        long long mode;
        float factor;
        bool wood;
        long long contentLeft;
        PanelPlace sequencer;
        PanelPlace program;
        float programFactor;
        long long statusAfter;
    } cases[] = {
        {"Desktop, sequencer", 98, 1.0f, false, 0, {0, 20, 1150, 670}, {630, 190, 442, 257}, float(1.0 / 2.6), 10},
        {"Desktop, program", 97, 1.0f, false, 0, {}, {0, 20, 1150, 670}, 1.0f, 13},
        {"Keyboard, sequencer", 98, 1.0f, true, 33, {33, 20, 1150, 670}, {663, 190, 442, 257}, float(1.0 / 2.6), 10},
        {"Keyboard zoomed, sequencer", 98, 1.4185855f, true, 46, {46, 20, 1631, 950},
         {939, 261, 627, 364}, float(double(1.4185855f) / 2.6), 10},
        {"Keyboard zoomed, program", 97, 1.4185855f, true, 46, {}, {46, 20, 1631, 950}, 1.4185855f, 13},
        {"Desktop shrunk, sequencer", 98, 0.5f, false, 0, {0, 20, 575, 335}, {315, 105, 221, 128}, float(0.5 / 2.6), 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PanelSwitch::Layout layout;
        ASSERT_TRUE(PanelSwitch::Compute(c.mode, c.factor, c.wood, layout));
        EXPECT_EQ(layout.contentLeft, c.contentLeft);
        // The rows for mode 97 leave the sequencer's place empty because it is not compared there.
        if (c.mode == 98) {
            EXPECT_EQ(layout.sequencer, c.sequencer);
        }
        EXPECT_EQ(layout.program, c.program);
        EXPECT_EQ(layout.programFactor, c.programFactor);
        EXPECT_EQ(layout.statusAfter, c.statusAfter);
    }
}

TEST(PanelSwitch, AModeOtherThan97Or98PlacesNothing)
{
    for (long long mode : {0LL, 1LL, 96LL, 99LL, -97LL}) {
        PanelSwitch::Layout layout;
        // A mark that mode 97 or 98 would overwrite, with 33 at this factor.
        layout.contentLeft = 7;
        EXPECT_FALSE(PanelSwitch::Compute(mode, 1.0f, true, layout)) << mode;
        EXPECT_EQ(layout.contentLeft, 7) << mode;
    }
}
