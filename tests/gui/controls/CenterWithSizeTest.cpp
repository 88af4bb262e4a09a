// Centring a window on the screen.

#include "controls/CenterWithSize.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

TEST(Helpers, CenterWithSizeShowsTheWindowInTheMiddleAndNeverAboveOrLeftOfTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget small;
    small.resize(200, 100);
    New_Fun_Module::CenterWithSize(&small);
    EXPECT_TRUE(small.isVisible());
    // The spare room is halved: in a width of 1000, (1000 - 200) / 2 = 400.
    EXPECT_EQ(small.pos(), area.topLeft() + QPoint((area.width() - 200) / 2, (area.height() - 100) / 2));

    QWidget large;
    large.resize(area.width() + 301, area.height() + 301);
    New_Fun_Module::CenterWithSize(&large);
    // Plain centring would give -301 / 2 = -150 both ways; the position stops at the corner of the
    // available area.
    EXPECT_EQ(large.pos(), area.topLeft());
}
