// Renders the editor as it opens on the initial program, at its designed
// size, its smallest and its largest, into the build folder
// (editor-design.png, editor-min.png, editor-max.png, and the Keyboard's
// editor-keyboard.png), to be looked at.

#include "EditorWindowFixture.h"

#include "editor/PanelScaling.h"

TEST_F(EditorTest, RendersTheDesktopEditorAtItsDesignedMinimumAndMaximumSizes)
{
    start(ModuleNew::MODEL_DESKTOP);
    const struct {
        const char* file;
        int width, height;
        float factor;
    } sizes[] = {
        {"editor-design.png", 1150, 686, 1.0f},
        {"editor-min.png", PanelScaling::MIN_WIDTH, 260, float(380.0 / 1150.0)},
        {"editor-max.png", PanelScaling::MAX_WIDTH, PanelScaling::MAX_HEIGHT, 1.5f},
    };
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.file);
        resizeContent(s.width, s.height);
        EXPECT_EQ(editor().Content->width(), s.width);
        EXPECT_EQ(editor().ScaleWN, s.factor);
        const QImage shot = screen();
        ASSERT_TRUE(shot.save(editor_fixture::buildFolderFile(QString::fromLatin1(s.file))));
    }
}

TEST_F(EditorTest, RendersTheKeyboardEditorWithItsWoodPanels)
{
    start(ModuleNew::MODEL_KEYBOARD);
    EXPECT_EQ(editor().Content->width(), 1216);
    EXPECT_EQ(editor().ScaleWN, 1.0f);
    ASSERT_TRUE(screen().save(editor_fixture::buildFolderFile(QStringLiteral("editor-keyboard.png"))));
}
