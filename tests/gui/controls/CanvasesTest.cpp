// The wood side panels follow the zoom; the morph screen shows its host's picture.

#include "Probe.h"

#include "controls/MorphScreenClass.h"
#include "controls/WoodClass.h"
#include "core/app/BundleItems.h"

#include <QPainter>
#include <gtest/gtest.h>

TEST(WoodClass, DrawsItsPanelAtTheZoomFactorTruncatedToWholePixels)
{
    QWidget host;
    WoodClass left(&host);
    left.ensurePolished();
    EXPECT_EQ(left.ScaleW, 1.0f);
    EXPECT_EQ(left.size(), QSize(33, 687));
    EXPECT_TRUE(probe::drawnAt(probe::shot(left), Zuvov_x4_Wood_L(), 0, 0));

    WoodClass right(&host);
    // The side is chosen before polishing, so the first picture drawn is already the right-hand
    // one.
    right.woodType = 2;
    right.ensurePolished();
    EXPECT_TRUE(probe::drawnAt(probe::shot(right), Zuvov_x4_Wood_R(), 0, 0));

    left.ScaleMe(0.75f);
    // 33 x 0.75 = 24.75 and 687 x 0.75 = 515.25, both cut down, not rounded.
    EXPECT_EQ(left.size(), QSize(24, 515));
    const QImage small = probe::shot(left);
    // Column 23 and row 514 are the last inside the widget, so no uncovered edge may remain there.
    EXPECT_FALSE(probe::untouched(small, 23, 514)) << "the picture reaches 24.75 x 515.25";
    EXPECT_FALSE(probe::untouched(small, 0, 0));

    left.hide();
    const QImage hidden = probe::shot(left);
    EXPECT_TRUE(probe::untouched(hidden, 10, 10));
}

TEST(MorphScreenClass, ShowsItsPictureAndANewBoundsStartsABlankOne)
{
    QWidget host;
    MorphScreenClass screen(&host);
    probe::shot(screen); // before any picture: nothing, and no failure
    screen.setBounds(34, 10, 607, 130);
    EXPECT_EQ(screen.geometry(), QRect(34, 10, 607, 130));
    ASSERT_EQ(screen.PPP.size(), QSize(607, 130));
    EXPECT_EQ(qAlpha(screen.PPP.pixel(300, 60)), 0);
    // The unnamed painter ends with this statement, which frees the picture before the screen
    // draws it.
    QPainter(&screen.PPP).fillRect(QRect(100, 20, 50, 30), QColor(0x20, 0xC0, 0x60));
    const QImage shot = probe::shot(screen);
    // (120, 30) lies in the filled rectangle; (10, 10) lies outside it, where the transparent
    // picture lets the host show.
    EXPECT_EQ(probe::at(shot, 120, 30), 0xFF20C060u);
    EXPECT_TRUE(probe::untouched(shot, 10, 10));

    // Even unchanged bounds start a new picture.
    screen.setBounds(34, 10, 607, 130);
    EXPECT_TRUE(probe::untouched(probe::shot(screen), 120, 30)) << "the old drawing is gone";
}
