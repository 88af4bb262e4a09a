#include "app/App_Start.h"

#include "app/Intr.h"
#include "core/app/App.h"
#include "editor/EditACon.h"

#include <QCoreApplication>
#include <QTimer>

namespace App {

namespace {
// Holds the tasks Start leaves for the event loop, so that they can be
// dropped with it.
QObject* g_startTasks = nullptr;

QObject* startTasks()
{
    if (!g_startTasks)
        g_startTasks = new QObject;
    return g_startTasks;
}
} // namespace

void ResetStartForTest()
{
    delete g_startTasks;
    g_startTasks = nullptr;
}

void Start()
{
    if (!Event_Open()) {
        // Another copy runs: leave before anything is shown or opened.
        QTimer::singleShot(0, startTasks(), [] { QCoreApplication::exit(1); });
        return;
    }
    // The program library's file is read and MIDI starts once the splash is
    // on screen, in that order: a large library and opening the ports are the
    // slowest steps of start-up, and nothing reaches the library or is sent or
    // received before the splash's first tick 400 ms later.
    // The editor's panel picture is decoded behind it, for the editor to open
    // without waiting.
    const auto behindTheSplash = [] {
        QTimer::singleShot(0, startTasks(), [] { ReadLibrary(); });
        QTimer::singleShot(0, startTasks(), [] { OpenMIDI(); });
        QTimer::singleShot(0, startTasks(), [] { EditACon::PrefetchBackground(); });
    };
    Intr* splash = Intr::instance();
    if (!splash || splash->hasPainted()) {
        behindTheSplash();
        return;
    }
    QObject::connect(splash, &Intr::painted, splash, behindTheSplash);
    // Should the splash never be painted (a hidden screen), the library is
    // read and MIDI starts all the same.
    QTimer::singleShot(200, startTasks(), [] {
        ReadLibrary();
        OpenMIDI();
    });
}

} // namespace App
