// Every test program of the windows starts here: the same ground as the core's
// tests, with a widget application and the windows connected to the core as at
// start-up.

#include "support/ProcessReset.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include "app/App_Start.h"
#include "app/GuiViews.h"
#include "editor/EditACon.h"
#include "menus/SharedMenuBar.h"
#include "sequencer/SeqAE.h"
#include "sequencer/SeqClass.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The single-instance windows that a new reference makes again once the last
// one is gone; every other window the program keeps for the run.
constexpr const char* kRemade[] = {
    "EditX", "ZoomWindow", "SeqFun", "SeqEdit", "SeqlibWin", "SndGen", "VPiano", "StatWin",
    "MousePad", "writesnd", "WinPrgSend", "M_REC", "M_TRAN", "P_BANK", "SNAP", "ADOSUP", "MIDI_IO",
    "Debug", "AddToWin", "SelectMO", "Intr", "About", "PrefWin", "renwin", "Menus",
    "GlobalsWindow",
};

bool remade(const QWidget& window)
{
    for (const char* name : kRemade)
        if (window.inherits(name))
            return true;
    return false;
}

// The windows the last test left: a fresh program has none open. Those made
// again on their next reference go, the others are hidden.
void closeWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget>& window : windows) {
        if (!window)
            continue;
        if (remade(*window))
            delete window.data();
        else
            window->hide();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    App::ResetStartForTest();
    SharedMenuBar::ResetForTest();
    EditACon::ResetForTest();
    SeqAE::ResetForTest();
    SeqClass::ResetForTest();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment::prepareProcess();
    QApplication app(argc, argv);
    GuiViews::InstallAll();
    ScriptedDialogs::modalTitle = [](QDialog& dialog) { return dialog.windowTitle(); };
    ProcessReset::addStep(&closeWindows);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new TestEnvironment);
    TestEnvironment::resetBeforeEachTest();
    return RUN_ALL_TESTS();
}
