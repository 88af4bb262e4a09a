// Every test program of the windows starts here: the same ground as the core's
// tests, with a widget application and the windows connected to the core as at
// start-up.

#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include "app/GuiViews.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment::prepareProcess();
    QApplication app(argc, argv);
    GuiViews::InstallAll();
    ScriptedDialogs::modalTitle = [](QDialog& dialog) { return dialog.windowTitle(); };
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new TestEnvironment);
    TestEnvironment::resetBeforeEachTest();
    return RUN_ALL_TESTS();
}
