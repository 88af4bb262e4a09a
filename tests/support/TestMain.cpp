// Every test program of the core starts here: an offscreen Qt application
// without windows, a private folder for every file the program writes,
// scripted dialogs, recorded pauses and an in-memory MIDI service, so that no
// test touches the user's files, a screen, a real device or the clock; the
// core's subsystems reach each other as in the program.

#include "support/TestEnvironment.h"

#include "core/startup/Startup.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment::prepareProcess();
    QGuiApplication app(argc, argv);
    // The core's subsystems are connected as at the program's start-up
    // (GuiViews::InstallAll).
    Startup::ConnectSubsystems();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new TestEnvironment);
    TestEnvironment::resetBeforeEachTest();
    return RUN_ALL_TESTS();
}
