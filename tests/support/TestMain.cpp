// Every test program of the core starts here: an offscreen Qt application
// without windows, a private folder for every file the program writes,
// scripted dialogs, recorded pauses and an in-memory MIDI service, so that no
// test touches the user's files, a screen, a real device or the clock; the
// core's subsystems reach each other as in the program.

#include "support/TestEnvironment.h"

#include "core/app/BundleInProgram.h"
#include "core/banks/BanksInLibrary.h"
#include "core/dialogs/QSnapShots.h"
#include "core/globals/GlobalsInSetup.h"
#include "core/performance/NotesInSetup.h"
#include "core/setup/MidiSetup.h"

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
    PGlobals_Module::InstallInSetup();
    Key_Play_Module::InstallInSetup();
    MidiSetup::InstallDeviceWatch();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new TestEnvironment);
    TestEnvironment::resetBeforeEachTest();
    return RUN_ALL_TESTS();
}
