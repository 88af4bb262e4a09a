// Every test binary starts here: an offscreen Qt application, a private folder
// for every file the program writes, scripted dialogs, recorded pauses and an
// in-memory MIDI service, so that no test touches the user's files, a screen,
// a real device or the clock.

#include "support/TestEnvironment.h"

#include "app/GuiViews.h"

#include <QApplication>
#include <gtest/gtest.h>

// The sanitizer build checks leaks too. The suppressions name only system
// libraries that leak on their own. ASAN_OPTIONS and LSAN_OPTIONS in the
// environment take precedence over these defaults.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1";
}

extern "C" const char* __lsan_default_options()
{
    return "suppressions=" ZV_LSAN_SUPPRESSIONS;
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
