// The GUI's root sets every hook the windows provide, to the core and to one
// another, on top of the core's own, and installs each window's view of the
// core: a line left out of GuiViews::InstallAll, or a member added to a hooks
// struct and not to its list, is named here.

#include "app/GuiViews.h"

#include <gtest/gtest.h>

TEST(Wiring, TheGuiRootSetsEveryHookTheWindowsProvideAndInstallsEveryView)
{
    const QStringList unset = GuiViews::UnsetHooks();
    EXPECT_TRUE(unset.isEmpty()) << qPrintable(unset.join(QStringLiteral(", ")));
}
