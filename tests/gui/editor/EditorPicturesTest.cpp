// Renders the editor as it opens on the initial program, at its designed
// size, its smallest and its largest, into the build folder
// (editor-design.png, editor-min.png, editor-max.png, the smallest width with
// the whole panel in editor-min-width.png, the Keyboard's editor-keyboard.png,
// and the zoom windows over a half-size editor in zoom-section.png and
// zoom-track.png), to be looked at.

#include "EditorWindowFixture.h"

#include "core/editor/PanelScaling.h"
#include "core/editor/ZoomFill.h"
#include "editor/FlashEA.h"
#include "editor/FlashSQ.h"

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
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.file);
        resizeContent(s.width, s.height);
        EXPECT_EQ(editor().Content->size(), QSize(s.width, s.height));
        EXPECT_EQ(editor().ScaleWN, s.factor);
        const QImage shot = screen();
        ASSERT_TRUE(shot.save(editor_fixture::buildFolderFile(QString::fromLatin1(s.file))));
    }
}

TEST_F(OpenEditorTest, RendersTheKeyboardEditorWithItsWoodPanels)
{
    start(ModuleNew::MODEL_KEYBOARD);
    EXPECT_EQ(editor().Content->width(), 1216);
    EXPECT_EQ(editor().ScaleWN, 1.0f);
    ASSERT_TRUE(screen().save(editor_fixture::buildFolderFile(QStringLiteral("editor-keyboard.png"))));
}

TEST_F(OpenEditorTest, RendersTheZoomWindowsOverAHalfSizeEditor)
{
    start(ModuleNew::MODEL_DESKTOP);
    resizeContent(575, 400);
    ASSERT_EQ(editor().ScaleWN, 0.5f);
    // The oscillators, as a contextual click on the half-size panel opens them.
    panel().FlashMe(1);
    FlashEA& section = FlashEA::instance();
    ASSERT_TRUE(section.isVisible());
    EXPECT_EQ(section.size(), QSize(652, 156));
    ASSERT_TRUE(section.grab().toImage().save(editor_fixture::buildFolderFile(QStringLiteral("zoom-section.png"))));
    Program_Module::Display_FlashSQDK();
    FlashSQ::instance().ShowMe(1);
    ASSERT_TRUE(FlashSQ::instance().grab().toImage().save(
        editor_fixture::buildFolderFile(QStringLiteral("zoom-track.png"))));
}
