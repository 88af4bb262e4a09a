// Text in a box of fixed width: drawn as given when it fits, drawn narrower
// on the same centre (or from the same left end) when it does not; never cut
// at the box's edges.

#include "core/base/FittedText.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The columns that carry ink, as [first, last]; (-1, -1) for none.
std::pair<int, int> inkColumns(const QImage& image)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 40) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

QImage canvas()
{
    QImage image(300, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

const QString kLong = QStringLiteral("Mod Wheel Destination");

} // namespace

TEST(FittedText, ATextThatFitsIsDrawnAsGiven)
{
    QImage fitted = canvas(), plain = canvas();
    for (QImage* image : {&fitted, &plain}) {
        QPainter p(image);
        p.setFont(FittedText::System(11, false, *image));
        p.setPen(Qt::white);
        if (image == &fitted)
            FittedText::DrawLeft(p, 10, 20, kLong, 280);
        else
            p.drawText(QPointF(10, 20), kLong);
    }
    EXPECT_EQ(fitted, plain);
    EXPECT_EQ(FittedText::Squeeze(50, 60), 1.0);
    EXPECT_EQ(FittedText::Squeeze(0, 0), 1.0);
    EXPECT_DOUBLE_EQ(FittedText::Squeeze(120, 60), 0.5);
    EXPECT_EQ(FittedText::Squeeze(10, -4), 0.0);
}

TEST(FittedText, AWiderTextIsDrawnNarrowerInsideItsRoomOnTheSameCentre)
{
    QImage image = canvas();
    QPainter p(&image);
    p.setFont(FittedText::System(11, false, image));
    p.setPen(Qt::white);
    const double natural = FittedText::Width(kLong, p.font(), image);
    ASSERT_GT(natural, 80);
    // Centred in the box 100..180 with room for 70.
    FittedText::DrawCentred(p, 100, 80, 20, kLong, 70);
    p.end();
    const auto [first, last] = inkColumns(image);
    EXPECT_GE(first, 104);
    EXPECT_LE(last, 176);
    EXPECT_GT(last - first, 60); // narrower, not cut short
    EXPECT_NEAR((first + last) / 2.0, 140, 2);

    // From the left end: starts where it was put and stays in its room.
    QImage left = canvas();
    QPainter q(&left);
    q.setFont(FittedText::System(11, true, left));
    q.setPen(Qt::white);
    FittedText::DrawLeft(q, 30, 20, kLong, 50);
    q.end();
    const auto [l0, l1] = inkColumns(left);
    EXPECT_GE(l0, 30);
    EXPECT_LE(l1, 81);
    EXPECT_GT(l1 - l0, 40);
}

TEST(FittedText, NoRoomDrawsNothingAndEmptyTextIsFine)
{
    QImage image = canvas();
    QPainter p(&image);
    p.setFont(FittedText::System(11, false, image));
    p.setPen(Qt::white);
    FittedText::DrawLeft(p, 10, 20, kLong, 0);
    FittedText::DrawCentred(p, 10, 0, 20, kLong, -3);
    FittedText::DrawLeft(p, 10, 20, QString(), 100);
    p.end();
    EXPECT_EQ(inkColumns(image).first, -1);
}
