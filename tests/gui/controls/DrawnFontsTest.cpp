// The drawn controls' text font: kept for each size and weight, so that a
// control painted again draws with the font it had, not one looked up anew.

#include "controls/ControlSupport.h"
#include "controls/DrawnText.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(DrawnFonts, EachSizeAndWeightIsOneFontHandedOutAgainAtEveryPaint)
{
    const QImage picture(210, 20, QImage::Format_ARGB32_Premultiplied);
    const QFont twelve = DrawnText::System(12, false, picture);
    EXPECT_TRUE(twelve.isCopyOf(DrawnText::System(12, false, picture)));
    EXPECT_FALSE(twelve.isCopyOf(DrawnText::System(12, true, picture)));
    EXPECT_FALSE(twelve.isCopyOf(DrawnText::System(11.5, false, picture)));
    EXPECT_FALSE(twelve.bold());
    EXPECT_TRUE(DrawnText::System(12, true, picture).bold());
    EXPECT_DOUBLE_EQ(twelve.pointSizeF(), 12 * 72.0 / picture.logicalDpiY());

    const QFont pixels = ControlSupport::SystemFont(14, true);
    EXPECT_TRUE(pixels.isCopyOf(ControlSupport::SystemFont(14, true)));
    EXPECT_FALSE(pixels.isCopyOf(ControlSupport::SystemFont(14, false)));
    EXPECT_FALSE(pixels.isCopyOf(ControlSupport::SystemFont(13, true)));
    EXPECT_EQ(pixels.pixelSize(), 14);
    EXPECT_TRUE(pixels.bold());
    EXPECT_EQ(ControlSupport::SystemFont(0).pixelSize(), 1);
}
