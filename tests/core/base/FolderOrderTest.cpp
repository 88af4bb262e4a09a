// The core's folders stand in the order their subsystems are built, over the
// ground floor: a folder includes only the ground floor and the folders
// before it. The includes that still reach a later folder are listed here,
// each a call from an earlier routine into a later subsystem; when that
// subsystem installs a hook instead, its line is struck. The list only
// shrinks: a new include into a later folder fails, and so does a listed one
// that is gone.

#include "support/FolderOrder.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// (including file, included header), both under src/core.
const FolderOrder::ForwardIncludes kForwardIncludes = {
    // Start-up builds the parameter tables, the library, the phantom banks and
    // the drag coordinator; the data files hold templates, library, phantom
    // banks and snapshots.
    {"app/App_Startup.cpp", "params/New_Fun_Module.h"},
    {"app/App_Startup.cpp", "library/Library_Class.h"},
    {"app/App_Startup.cpp", "banks/drag_Class_Prg.h"},
    {"app/App_Startup.cpp", "phantom/PhantomClass.h"},
    {"app/Files_Module.cpp", "sequencer/Seq_Module.h"},
    {"app/Files_Module.cpp", "library/new_sup_module.h"},
    {"app/FileH.cpp", "library/new_sup_module.h"},
    {"app/Migration_Module.cpp", "library/Library_Class.h"},
    {"app/Migration_Module.cpp", "phantom/PhantomClass.h"},
    {"app/ZOR_FileL_Module.cpp", "sequencer/Seq_Module.h"},
    {"app/ZOR_FileL_Module.cpp", "dialogs/QSnapShots.h"},
    // Received global NRPNs and the channel go to the global settings; the
    // note-off poll ends typed notes.
    {"setup/MidiSetup.cpp", "globals/PGlobals_Module.h"},
    {"setup/ParameterDispatch.cpp", "globals/PGlobals_Module.h"},
    {"setup/MidiSetup.cpp", "performance/Key_Play_Module.h"},
};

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
