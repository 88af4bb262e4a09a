// The GUI's root sets every hook the windows provide, to the core and to one
// another, on top of the core's own: a line left out of GuiViews::InstallAll
// is named here.

#include "app/GuiViews.h"

#include <gtest/gtest.h>

TEST(Wiring, TheGuiRootSetsEveryHookTheWindowsProvide)
{
    const QStringList unset = GuiViews::UnsetHooks();
    EXPECT_TRUE(unset.isEmpty()) << qPrintable(unset.join(QStringLiteral(", ")));
}
