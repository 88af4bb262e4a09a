// The calls from a window into one above it in the GUI's floors go through
// hooks that start-up installs (GuiViews::UnsetHooks names one left out); the
// zoom and the functions window, which no other test reaches through the
// panel, are followed here to the window they open.

#include "editor/EditX.h"
#include "editor/FlashSQ.h"
#include "sequencer/SeqAE.h"
#include "sequencer/SeqFun.h"

#include <gtest/gtest.h>

TEST(WindowHooks, TheSequencerWindowsReachTheEditorsOwnPanelAndZoomWindow)
{
    EditX& editor = EditX::instance();
    EXPECT_EQ(&SeqAE::Hooks().EditorPanel(), editor.SQ);

    editor.SQ->FlashMe(2);
    ASSERT_TRUE(FlashSQ::exists());
    EXPECT_TRUE(FlashSQ::instance().isVisible());
    FlashSQ::instance().hide();

    // The functions window opens centred over the editor window.
    editor.move(40, 30);
    editor.show();
    ASSERT_FALSE(SeqFun::exists());
    SeqFun& functions = SeqFun::instance();
    EXPECT_EQ(functions.pos(),
              editor.frameGeometry().center() - QPoint(functions.width() / 2, functions.height() / 2));
    functions.hide();
    editor.hide();
}
