// The calls from a window into one above it in the GUI's floors go through
// hooks that start-up installs: one left out would make its step do nothing
// without a word, so each is checked for, and the zoom and the functions
// window, which no other test reaches through the panel, are followed to the
// window they open.

#include "core/base/ToolWindowsView.h"
#include "dialogs/SNAP.h"
#include "dialogs/renwin.h"
#include "editor/EditX.h"
#include "editor/FlashSQ.h"
#include "performance/VPiano.h"
#include "sequencer/SeqAE.h"
#include "sequencer/SeqFun.h"

#include <gtest/gtest.h>

TEST(WindowHooks, StartUpInstallsEveryHookOfAWindowIntoOneAboveIt)
{
    const std::pair<const char*, bool> hooks[] = {
        {"SeqAE::EditorPanel", bool(SeqAE::Hooks().EditorPanel)},
        {"SeqAE::ShowZoom", bool(SeqAE::Hooks().ShowZoom)},
        {"SNAP::ShowEditor", bool(SNAP::Hooks().ShowEditor)},
        {"renwin::RedrawLibraryLists", bool(renwin::Hooks().RedrawLibraryLists)},
        {"VPiano::ShowTransparency", bool(VPiano::Hooks().ShowTransparency)},
        {"EditX::ShowBankOnLine", bool(EditX::Hooks().ShowBankOnLine)},
        {"EditX::CloseEveryWindow", bool(EditX::Hooks().CloseEveryWindow)},
        {"ToolWindowsView", ToolWindowsView::Installed() != nullptr},
    };
    for (const auto& [name, installed] : hooks)
        EXPECT_TRUE(installed) << name << " is not installed at start-up";
}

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
