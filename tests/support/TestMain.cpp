// Every test binary starts here: an offscreen Qt application, a private folder
// for every file the program writes, scripted dialogs, recorded pauses and an
// in-memory MIDI service, so that no test touches the user's files, a screen,
// a real device or the clock.

#include "support/TestEnvironment.h"

#include "app/GuiViews.h"

#include <QApplication>
#include <gtest/gtest.h>

// The sanitizer build checks memory errors, not leaks: the system libraries the
// tests load (fontconfig, JACK) keep allocations for the life of the process.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment::prepareProcess();
    QApplication app(argc, argv);
    GuiViews::InstallAll();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new TestEnvironment);
    return RUN_ALL_TESTS();
}
