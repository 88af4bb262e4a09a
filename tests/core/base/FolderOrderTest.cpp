// The core's folders stand in the order their subsystems are built, over the
// ground floor and under the composition root: a folder includes only the
// ground floor and the folders before it. An earlier routine reaches a later
// subsystem through a hook or receiver that the later one installs at
// start-up, so a new include into a later folder fails.

#include "support/FolderOrder.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// (including file, included header), both under src/core: none is left.
const FolderOrder::ForwardIncludes kForwardIncludes = {};

} // namespace

TEST(CoreFloors, EveryFolderHasItsPlaceInTheOrder)
{
    const QStringList order = FolderOrder::Floors(ZV_CORE_FLOORS);
    ASSERT_EQ(order.first(), QStringLiteral("base"));
    FolderOrder::ExpectEveryFolderInTheOrder(QStringLiteral(ZV_CORE_SOURCE_DIR), order, "core");
}

TEST(CoreFloors, NoFolderIncludesALaterOneBeyondTheListedForwardCalls)
{
    static const QRegularExpression line(QStringLiteral(R"re(^\s*#\s*include\s*"core/([^"]+)")re"));
    FolderOrder::ExpectOnlyTheListedForwardIncludes(
        FolderOrder::Floors(ZV_CORE_FLOORS),
        FolderOrder::Includes(QStringLiteral(ZV_CORE_SOURCE_DIR), line, false), kForwardIncludes, "subsystem");
}
