// The GUI's folders stand in floors over the controls: a folder includes only
// the folders before it (and the core and the platform). The includes that
// still reach a later folder are listed here, each a call from an earlier
// window into a later one; when the later one installs a hook instead, its
// line is struck. The list only shrinks: a new include into a later folder
// fails, and so does a listed one that is gone.

#include "support/FolderOrder.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// (including file, included header), both under src/gui. None is left: every
// window reaches a later one through what that one installs at start-up.
const FolderOrder::ForwardIncludes kForwardIncludes = {};

} // namespace

TEST(GuiFloors, EveryFolderHasItsPlaceInTheOrder)
{
    const QStringList order = FolderOrder::Floors(ZV_GUI_FLOORS);
    ASSERT_EQ(order.first(), QStringLiteral("controls"));
    ASSERT_EQ(order.last(), QStringLiteral("app"));
    FolderOrder::ExpectEveryFolderInTheOrder(QStringLiteral(ZV_GUI_SOURCE_DIR), order, "GUI");
    EXPECT_EQ(order.size(), QDir(QStringLiteral(ZV_GUI_SOURCE_DIR)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size())
        << "the GUI's order names a folder that is not there";
}

TEST(GuiFloors, NoFolderIncludesALaterOneBeyondTheListedForwardCalls)
{
    // Every include of a GUI header: a quoted path that names a file under
    // src/gui (the core's and the platform's headers are included as
    // "core/..." and "platform/..." and never stand there).
    static const QRegularExpression line(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    FolderOrder::ExpectOnlyTheListedForwardIncludes(
        FolderOrder::Floors(ZV_GUI_FLOORS),
        FolderOrder::Includes(QStringLiteral(ZV_GUI_SOURCE_DIR), line, true), kForwardIncludes, "window");
}
