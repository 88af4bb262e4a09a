// The core's folders stand in the order their subsystems are built, over the
// ground floor and under the composition root: a folder includes only the
// ground floor and the folders before it. An earlier routine reaches a later
// subsystem through a hook or receiver that the later one installs at
// start-up, so a new include into a later folder fails.

#include "support/FolderOrder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// (including file, included header), both under src/core: none is left.
const FolderOrder::ForwardIncludes kForwardIncludes = {};

QStringList CoreIncludeRoots()
{
    return FolderOrder::Floors(ZV_CORE_INCLUDE_ROOTS);
}

} // namespace

TEST(CoreFloors, EveryFolderHasItsPlaceInTheOrder)
{
    const QStringList order = FolderOrder::Floors(ZV_CORE_FLOORS);
    ASSERT_EQ(order.first(), QStringLiteral("base"));
    FolderOrder::ExpectEveryFolderInTheOrder(QStringLiteral(ZV_CORE_SOURCE_DIR), order, "core");
}

TEST(CoreFloors, NoFolderIncludesALaterOneBeyondTheListedForwardCalls)
{
    FolderOrder::ExpectOnlyTheListedForwardIncludes(
        FolderOrder::Floors(ZV_CORE_FLOORS), FolderOrder::Includes(QStringLiteral(ZV_CORE_SOURCE_DIR), CoreIncludeRoots()),
        kForwardIncludes, "subsystem");
}

// A small tree laid out as the core is (an include root holding core/, with
// base, midi and library in that order): each include line, written in
// midi, is read as the compiler reads it.
TEST(CoreFloors, EveryFormOfAnIncludeLineIsReadAndResolved)
{
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    const QString root = tree.path();
    const QString core = root + QStringLiteral("/core");
    ASSERT_TRUE(FolderOrder::WriteFile(core + QStringLiteral("/base/Base.h"), "#pragma once\n"));
    ASSERT_TRUE(FolderOrder::WriteFile(core + QStringLiteral("/library/Library_Class.h"), "#pragma once\n"));
    ASSERT_TRUE(FolderOrder::WriteFile(core + QStringLiteral("/midi/library/Local.h"), "#pragma once\n"));
    const QStringList order{QStringLiteral("base"), QStringLiteral("midi"), QStringLiteral("library")};

    struct Case {
        const char* line;
        bool caught;
    };
    const Case cases[] = {
        {"#include \"core/library/Library_Class.h\"", true},
        {"#include <core/library/Library_Class.h>", true},
        {"  #  include   <core/library/Library_Class.h>  // spaced", true},
        {"#include \"../library/Library_Class.h\"", true},
        {"#include \"../base/Base.h\"", true},  // an earlier floor, but still through ../
        {"#include \"library/Local.h\"", false}, // beside the including file: midi's own
        {"#include <library/Local.h>", false},   // angled: not searched beside the file, names nothing of the core
        {"#include \"core/base/Base.h\"", false},
        {"#include <core/base/Base.h>", false},
        {"#include <QString>", false},
        {"#include \"core/library/Missing.h\"", false}, // names no file: the compiler stops on it
        {"// #include \"core/library/Library_Class.h\"", false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(FolderOrder::WriteFile(core + QStringLiteral("/midi/Midi.cpp"), QByteArray(c.line) + '\n'));
        const QStringList faults =
            FolderOrder::Faults(order, FolderOrder::Includes(core, {root}), {}, "subsystem");
        EXPECT_EQ(!faults.isEmpty(), c.caught) << c.line << "\n" << faults.join(QLatin1Char('\n')).toStdString();
    }

    ASSERT_TRUE(FolderOrder::WriteFile(core + QStringLiteral("/midi/Midi.cpp"), "#include \"../library/Library_Class.h\"\n"));
    const QStringList faults = FolderOrder::Faults(order, FolderOrder::Includes(core, {root}), {}, "subsystem");
    ASSERT_EQ(faults.size(), 2) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(faults[0].contains(QStringLiteral("through ../"))) << faults[0].toStdString();
    EXPECT_TRUE(faults[1].contains(QStringLiteral("midi/Midi.cpp includes library/Library_Class.h")))
        << faults[1].toStdString();

    ASSERT_TRUE(FolderOrder::WriteFile(core + QStringLiteral("/midi/Midi.cpp"), "#include <core/library/Library_Class.h>\n"));
    EXPECT_EQ(FolderOrder::Faults(order, FolderOrder::Includes(core, {root}),
                                  {{"midi/Midi.cpp", "library/Library_Class.h"}}, "subsystem"),
              QStringList())
        << "a listed forward include passes";
}
