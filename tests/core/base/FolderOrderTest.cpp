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
    // The message builders take whole programs and the question box's answer.
    {"midi/ZOR_MIDI_Module.cpp", "program/Declaration_Module.h"},
    {"midi/ZZZZZ.cpp", "program/Declaration_Module.h"},
    {"midi/ZZZZZ.h", "program/MH_Program.h"},
    // Opening MIDI reads and writes the MIDI settings file.
    {"midi/MIDI_OSX_Module.cpp", "app/Declaration_Module.h"},
    // The input filter queues received NRPNs for the setup's dispatch; a
    // global dump goes to the global settings.
    {"midi/MIDI_Module_Filter.cpp", "setup/ParameterDispatch.h"},
    {"midi/ZOR_MIDI_Module.cpp", "globals/PGlobals_Module.h"},
    // A received edit buffer is routed to the library, the phantom banks, the
    // copy buffer and the write dialog; a program dump to bank reception.
    {"midi/Program_Module.cpp", "library/LibraryFiling.h"},
    {"midi/Program_Module.cpp", "library/Library_Class.h"},
    {"midi/Program_Module.cpp", "library/new_sup_module.h"},
    {"midi/Program_Module.cpp", "banks/BankReception.h"},
    {"midi/Program_Module.cpp", "phantom/PhantomClass.h"},
    {"midi/ZZZZZ.cpp", "banks/Bank_Module.h"},
    // Sending a bank, or a phantom bank, opens the bank transmission.
    {"midi/ZOR_Format.cpp", "banks/BankTransmission.h"},
    {"midi/ZOR_Format.cpp", "phantom/PhantomClass.h"},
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
