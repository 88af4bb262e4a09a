// The GUI's folders stand in floors over the controls: a folder includes only
// the folders before it (and the core and the platform). The includes that
// still reach a later folder are listed here, each a call from an earlier
// window into a later one; when the later one installs a hook instead, its
// line is struck. The list only shrinks: a new include into a later folder
// fails, and so does a listed one that is gone.

#include "support/FolderOrder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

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
    // Every include line, resolved in the GUI's include roots (src/gui, then
    // the core's and the platform's): those that name a file under src/gui.
    FolderOrder::ExpectOnlyTheListedForwardIncludes(
        FolderOrder::Floors(ZV_GUI_FLOORS),
        FolderOrder::Includes(QStringLiteral(ZV_GUI_SOURCE_DIR), FolderOrder::Floors(ZV_GUI_INCLUDE_ROOTS)),
        kForwardIncludes, "window");
}

// A small tree laid out as the GUI is (its root is its own include root, with
// library under banks): each include line, written in library, is read as
// the compiler reads it.
TEST(GuiFloors, EveryFormOfAnIncludeLineIsReadAndResolved)
{
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    const QString gui = tree.path();
    const auto write = [&](const QString& relative, const QByteArray& text) {
        return FolderOrder::WriteFile(QDir(gui).filePath(relative), text);
    };
    ASSERT_TRUE(write(QStringLiteral("banks/BankWin.h"), "#pragma once\n"));
    ASSERT_TRUE(write(QStringLiteral("library/Hint.h"), "#pragma once\n"));
    const QStringList order{QStringLiteral("library"), QStringLiteral("banks")};

    struct Case {
        const char* line;
        bool caught;
    };
    const Case cases[] = {
        {"#include \"banks/BankWin.h\"", true},
        {"#include <banks/BankWin.h>", true},
        {"#include \"../banks/BankWin.h\"", true},
        {"#include \"../library/Hint.h\"", true}, // its own folder, but through ../
        {"#include \"Hint.h\"", false},           // beside the including file
        {"#include \"library/Hint.h\"", false},
        {"#include <QWidget>", false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(write(QStringLiteral("library/Library.cpp"), QByteArray(c.line) + '\n'));
        const QStringList faults = FolderOrder::Faults(order, FolderOrder::Includes(gui, {gui}), {}, "window");
        EXPECT_EQ(!faults.isEmpty(), c.caught) << c.line << "\n" << faults.join(QLatin1Char('\n')).toStdString();
    }
}
