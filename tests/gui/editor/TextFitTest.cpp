// Every caption and value text of the program panel's controls fits its box
// at the smallest, the designed and the largest factor, on both models: the
// platform's font may be wider than the layout was drawn for, so a long text
// is drawn narrower, never cut at the control's edges, and a value never runs
// under its box's arrow.

#include "support/gui/ControlFixture.h"

#include "core/program/ProgramLayout.h"

namespace {

bool ink(QRgb p)
{
    return qRed(p) + qGreen(p) + qBlue(p) > 400;
}

// The columns of the picture's rows [top, bottom) that carry text.
std::pair<int, int> inkColumns(const QImage& image, int top, int bottom)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
            if (ink(image.pixel(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace

TEST_F(ControlTest, EveryCaptionAndValueFitsItsControlAtEveryFactor)
{
    for (long long model : {ModuleNew::MODEL_DESKTOP, ModuleNew::MODEL_KEYBOARD}) {
        build(model);
        const long long last = ProgramLayout::ForModel(model)->lastPanelControl;
        // Pictures that carry text: without any, nothing here was checked.
        long long withText = 0;
        for (float f : {0.33043477f, 1.0f, 1.5f}) {
            for (long long i = 0; i <= last; ++i) {
                KelVirCont& c = control(int(i));
                if (c.mLeft == 0 || c.mWidth <= 0)
                    continue;
                c.ScaleMe(f);
                const int w = int(c.Width);
                const double s = f;
                std::vector<long long> values{c.Min, c.Max, (c.Min + c.Max) / 2};
                if (c.CntType == KelVirCont::KIND_VALUE_BOX)
                    for (long long v = c.Min; v <= c.Max; ++v)
                        values.push_back(v);
                for (long long v : values) {
                    c.setValue(v, false);
                    const QImage picture = c.ImageX.convertToFormat(QImage::Format_RGB32);
                    const auto [first, lastInk] = inkColumns(picture, 0, picture.height());
                    if (first < 0)
                        continue;
                    ++withText;
                    SCOPED_TRACE(testing::Message() << "model " << model << ", factor " << f << ", control "
                                                    << i << " \"" << c.Caption.toStdString() << "\", value "
                                                    << c.xCaption.toStdString());
                    ASSERT_GT(first, 0) << "cut at the left";
                    ASSERT_LT(lastInk, w - 1) << "cut at the right";
                    if (c.CntType == KelVirCont::KIND_VALUE_BOX) {
                        const auto [vf, vl] = inkColumns(picture, 0, int(16 * s));
                        if (vf >= 0) {
                            ASSERT_LT(vl, int((double(c.mWidth) - 14) * s)) << "under the arrow";
                        }
                    }
                }
            }
        }
        EXPECT_GT(withText, 0) << "model " << model << ": no control drew any text";
    }
}
