/*
 * Checks that a brightness change adds one amount to red, green and blue, stops at 0 and 255, and
 * leaves alpha and the source picture alone. The first test compares exact pixels for several
 * amounts against one source; the second covers other pixel formats and the null picture.
 */
#include "platform/Brightness.h"

#include <gtest/gtest.h>

TEST(Brightness, AddsTheAmountToEachColourClampsAndKeepsAlphaAndTheInput)
{
    QImage picture(4, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(10, 128, 250, 255));
    picture.setPixel(1, 0, qRgba(0, 20, 255, 128));
    picture.setPixel(2, 0, qRgba(40, 40, 40, 0));
    picture.setPixel(3, 0, qRgba(255, 0, 29, 255));
    // A deep copy, so that pixels written in place would show up in the comparison after the loop.
    const QImage before = picture.copy();

    struct Case {
        double amount;
        QRgb expected[4];
    };
    // At -30 the first pixel (10, 128, 250) becomes (0, 98, 220), as 10 - 30 stops at 0. The pixel
    // of alpha 0 still has its colours changed, from 40 to 10.
    const Case cases[] = {
        {-30, {qRgba(0, 98, 220, 255), qRgba(0, 0, 225, 128), qRgba(10, 10, 10, 0), qRgba(225, 0, 0, 255)}},
        {15, {qRgba(25, 143, 255, 255), qRgba(15, 35, 255, 128), qRgba(55, 55, 55, 0), qRgba(255, 15, 44, 255)}},
        {0, {qRgba(10, 128, 250, 255), qRgba(0, 20, 255, 128), qRgba(40, 40, 40, 0), qRgba(255, 0, 29, 255)}},
        {-300, {qRgba(0, 0, 0, 255), qRgba(0, 0, 0, 128), qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 255)}},
    };
    for (const Case& c : cases) {
        const QImage result = Platform::Brightness(picture, c.amount);
        ASSERT_EQ(result.size(), picture.size());
        EXPECT_EQ(result.format(), QImage::Format_ARGB32);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(result.pixel(x, 0), c.expected[x]) << "amount " << c.amount << " x " << x;
    }
    EXPECT_EQ(picture, before);
}

TEST(Brightness, KeepsTheThirtyTwoBitFormatsAndTakesAnyOther)
{
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage picture(2, 2, format);
        picture.fill(QColor(100, 110, 120));
        const QImage result = Platform::Brightness(picture, -30);
        EXPECT_EQ(result.format(), format);
        EXPECT_EQ(result.pixel(1, 1), qRgb(70, 80, 90));
    }
    // For greyscale input only the resulting colour is checked, 200 + 20 in each channel, not the
    // format.
    QImage indexed(2, 2, QImage::Format_Grayscale8);
    indexed.fill(200);
    EXPECT_EQ(Platform::Brightness(indexed, 20).pixel(0, 0), qRgb(220, 220, 220));
    EXPECT_TRUE(Platform::Brightness(QImage(), 10).isNull());
}
