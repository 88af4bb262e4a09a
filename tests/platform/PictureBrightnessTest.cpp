// The picture-brightness operation and the dark-mode test.

#include "platform/Brightness.h"
#include "platform/DarkMode.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

// Both ends of the range are reached: 250 + 15 stops at 255, and 20 - 30 stops at 0, while 40 - 30
// gives 10.
TEST(PictureBrightness, AddsToEachChannelWithinTheRangeAndKeepsAlphaAndTheInput)
{
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(10, 128, 250, 255));
    picture.setPixel(1, 0, qRgba(0, 20, 40, 128));
    picture.setPixel(2, 0, qRgba(0, 0, 0, 0));
    // QImage shares pixels until one of the copies is changed through its own methods; such a
    // change to the picture would leave this one as it was.
    const QImage before = picture;

    const QImage lighter = Platform::Brightness(picture, 15);
    EXPECT_EQ(lighter.pixel(0, 0), qRgba(25, 143, 255, 255));
    EXPECT_EQ(lighter.pixel(1, 0), qRgba(15, 35, 55, 128));
    // For the fully transparent pixel only the alpha is checked, so its colours are left open.
    EXPECT_EQ(qAlpha(lighter.pixel(2, 0)), 0);
    const QImage darker = Platform::Brightness(picture, -30);
    EXPECT_EQ(darker.pixel(0, 0), qRgba(0, 98, 220, 255));
    EXPECT_EQ(darker.pixel(1, 0), qRgba(0, 0, 10, 128));
    EXPECT_EQ(picture, before);
    EXPECT_TRUE(Platform::Brightness(QImage(), 10).isNull());
}

TEST(DarkMode, FollowsTheLightnessOfThePalettesWindowColour)
{
    // The palette belongs to the whole application, so it is saved here and restored at the end
    // for the tests that follow.
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Window, QColor(0x1E, 0x1E, 0x1E));
    QGuiApplication::setPalette(palette);
    EXPECT_TRUE(Platform::IsDarkMode());
    palette.setColor(QPalette::Window, QColor(0xEC, 0xEC, 0xEC));
    QGuiApplication::setPalette(palette);
    EXPECT_FALSE(Platform::IsDarkMode());
    QGuiApplication::setPalette(saved);
}
