// Every test program of the core starts here: an offscreen Qt application
// without windows, a private folder for every file the program writes,
// scripted dialogs, recorded pauses and an in-memory MIDI service, so that no
// test touches the user's files, a screen, a real device or the clock; the
// core's subsystems reach each other as in the program.

#include "support/TestEnvironment.h"

#include "core/app/BundleInProgram.h"
#include "core/app/MidiSettingsInMidi.h"
#include "core/banks/BanksInLibrary.h"
#include "core/banks/BanksInMidi.h"
#include "core/dialogs/QSnapShots.h"
#include "core/globals/GlobalsInMidi.h"
#include "core/library/LibraryInMidi.h"
#include "core/phantom/PhantomInMidi.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/setup/DispatchInMidi.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment::prepareProcess();
    QGuiApplication app(argc, argv);
    // The core's later subsystems reach into its earlier ones as at the
    // program's start-up (GuiViews::InstallAll).
    BundleItems::InstallInProgram();
    Bank_Module::InstallInLibrary();
    QSnapShots::InstallInEditor();
    ZZZZZ::InstallInMidi();
    Declaration_Module::InstallMidiSettingsInMidi();
    MidiSetup::InstallDispatchInMidi();
    PGlobals_Module::InstallInMidi();
    new_sup_module::InstallInMidi();
    Bank_Module::InstallInMidi();
    FileH::InstallPhantomInMidi();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new TestEnvironment);
    TestEnvironment::resetBeforeEachTest();
    return RUN_ALL_TESTS();
}
