// Renders the editor as it opens on the initial program, at its designed
// size, its smallest and its largest, into the build folder
// (editor-design.png, editor-min.png, editor-max.png, the smallest width with
// the whole panel in editor-min-width.png, the Keyboard's editor-keyboard.png,
// and the zoom windows over a half-size editor in zoom-section.png and
// zoom-track.png), to be looked at, and probes the wood panels and the zoom
// windows' content.

#include "EditorWindowFixture.h"

#include "core/app/BundleItems.h"
#include "core/program/Declaration_Module.h"
#include "core/editor/PanelScaling.h"
#include "core/editor/ProgramPanelDesign.h"
#include "core/editor/ZoomFill.h"
#include "editor/FlashEA.h"
#include "support/gui/Ink.h"
#include "editor/FlashSQ.h"
#include "support/gui/Shots.h"

TEST_F(OpenEditorTest, RendersTheDesktopEditorAtItsDesignedMinimumAndMaximumSizes)
{
    start(ModuleNew::MODEL_DESKTOP);
    const struct {
        const char* file;
        int width, height;
        float factor;
    } sizes[] = {
        {"editor-design.png", 1150, 686, 1.0f},
        {"editor-min.png", PanelScaling::MIN_WIDTH, PanelScaling::MIN_HEIGHT, float(380.0 / 1150.0)},
        // The smallest width with the whole panel in view.
        {"editor-min-width.png", PanelScaling::MIN_WIDTH, 250, float(380.0 / 1150.0)},
        {"editor-max.png", PanelScaling::MAX_WIDTH, PanelScaling::MAX_HEIGHT, 1.5f},
    };
    // The panel's picture in blocks of a 23 x 13 grid, each block's mean
    // colour: the same at every size when the whole panel is drawn scaled.
    const auto blocks = [](const QImage& shot, const QRect& panelArea) {
        QList<QRgb> means;
        for (int by = 0; by < 13; ++by)
            for (int bx = 0; bx < 23; ++bx) {
                const QRect b(panelArea.left() + panelArea.width() * bx / 23, panelArea.top() + panelArea.height() * by / 13,
                              panelArea.width() / 23, panelArea.height() / 13);
                long long r = 0, g = 0, bl = 0, n = 0;
                for (int y = b.top(); y <= b.bottom(); ++y)
                    for (int x = b.left(); x <= b.right(); ++x) {
                        const QRgb p = shot.pixel(x, y);
                        r += qRed(p), g += qGreen(p), bl += qBlue(p), ++n;
                    }
                means << (n ? qRgb(int(r / n), int(g / n), int(bl / n)) : 0);
            }
        return means;
    };
    QList<QRgb> design;
    int compared = 0;
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.file);
        resizeContent(s.width, s.height);
        EXPECT_EQ(editor().Content->size(), QSize(s.width, s.height));
        EXPECT_EQ(editor().ScaleWN, s.factor);
        const QImage shot = screen();
        ASSERT_TRUE(shot.save(shots::file(QString::fromLatin1(s.file))));
        // The panel's top 1150 x 640 at the factor, where the window shows
        // that much of it (the smallest height shows only its top).
        const QRect panelArea(panel().mapTo(&editor(), QPoint(0, 0)),
                              QSize(int(1150 * s.factor), int(640 * s.factor)));
        if (!shot.rect().contains(panelArea))
            continue;
        ++compared;
        const QList<QRgb> means = blocks(shot, panelArea);
        if (design.isEmpty()) {
            design = means;
            continue;
        }
        int alike = 0;
        for (int i = 0; i < means.size(); ++i)
            alike += !ink::differs(means[i], design[i], 10);
        // A panel of its ground colour alone matches at most 70% of the blocks.
        EXPECT_GE(alike, means.size() * 85 / 100) << "the panel drawn whole at the factor";
    }
    EXPECT_EQ(compared, 3) << "the designed size, the smallest width and the largest size";
}

TEST_F(OpenEditorTest, RendersTheKeyboardEditorWithItsWoodPanels)
{
    start(ModuleNew::MODEL_KEYBOARD);
    EXPECT_EQ(editor().Content->width(), 1216);
    EXPECT_EQ(editor().ScaleWN, 1.0f);
    const QImage shot = screen();
    ASSERT_TRUE(shot.save(shots::file(QStringLiteral("editor-keyboard.png"))));
    // Left and right of the panel, the top-left 33 x 687 pixels of each wood
    // picture, unscaled, as far as the window shows them.
    const int top = editor().Content->y();
    for (const auto& [left, wood] : {std::pair{0, Zuvov_x4_Wood_L()}, std::pair{1183, Zuvov_x4_Wood_R()}}) {
        ASSERT_FALSE(wood.isNull());
        const QImage picture = wood.convertToFormat(QImage::Format_ARGB32);
        int compared = 0;
        for (int y = 0; y < 687 && top + y < shot.height(); y += 7)
            for (int x = 0; x < 33; ++x) {
                if (qAlpha(picture.pixel(x, y)) != 255)
                    continue;
                ++compared;
                ASSERT_EQ(shot.pixel(left + x, top + y) | 0xFF000000u, picture.pixel(x, y) | 0xFF000000u)
                    << "wood at " << left << ": " << x << "," << y;
            }
        EXPECT_GT(compared, 33 * 90) << left;
    }
}

TEST_F(OpenEditorTest, RendersTheZoomWindowsOverAHalfSizeEditor)
{
    start(ModuleNew::MODEL_DESKTOP);
    // The oscillators as the editor draws them at its designed size: what
    // the section's zoom window shows at full size.
    const ProgramPanelDesign::Section& oscillators = *ProgramPanelDesign::SectionOf(1);
    const QImage designPanel = panel().grab().toImage().convertToFormat(QImage::Format_RGB32);
    resizeContent(575, 400);
    ASSERT_EQ(editor().ScaleWN, 0.5f);
    // The oscillators, as a contextual click on the half-size panel opens them.
    panel().FlashMe(1);
    FlashEA& section = FlashEA::instance();
    ASSERT_TRUE(section.isVisible());
    EXPECT_EQ(section.size(), QSize(652, 156));
    const QImage zoomed = section.grab().toImage();
    ASSERT_TRUE(zoomed.save(shots::file(QStringLiteral("zoom-section.png"))));
    EXPECT_EQ(zoomed.convertToFormat(QImage::Format_RGB32),
              designPanel.copy(int(oscillators.regionLeft), int(oscillators.regionTop), 652, 156))
        << "the section at full size";
    Program_Module::Display_FlashSQDK();
    FlashSQ::instance().ShowMe(1);
    const QImage track = FlashSQ::instance().grab().toImage();
    ASSERT_TRUE(track.save(shots::file(QStringLiteral("zoom-track.png"))));
    EXPECT_EQ(track.size(), QSize(802, 165));
    // The track follows the edit buffer: its 16th step set to 50 changes
    // that step's column alone.
    (*Declaration_Module::EVL_EDIT->Data)[135] = char(50);
    Program_Module::Display_FlashSQDK();
    const QImage stepped = FlashSQ::instance().grab().toImage();
    QRect changed;
    for (int y = 0; y < track.height(); ++y)
        for (int x = 0; x < track.width(); ++x)
            if (stepped.pixel(x, y) != track.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    ASSERT_FALSE(changed.isEmpty()) << "the zoom window shows the edit buffer's track";
    // The 16th of the sixteen step columns 28 pixels apart from x 135.
    EXPECT_GE(changed.left(), 135 + 15 * 28);
    EXPECT_LE(changed.right(), 135 + 16 * 28);
}
