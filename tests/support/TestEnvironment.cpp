#include "support/TestEnvironment.h"

#include "platform/Clock.h"
#include "platform/Pause.h"
#include "platform/PopupMenus.h"
#include "platform/WebPage.h"

#include <QDir>

#include <algorithm>
#include <limits>
#include <vector>

namespace {
QTemporaryDir* g_dir = nullptr;
LoopbackMidiBackend* g_midi = nullptr;
ScriptedDialogs* g_dialogs = nullptr;
ScriptedPopups g_popups;
QList<int> g_pauses;
QList<int> g_blockingPauses;
QStringList g_webPages;

// The tests' clock and the timed tasks that wait on it.
struct Waiting {
    long long due;
    unsigned long long order;
    std::function<void()> task;
};
long long g_now = 0;
bool g_hold = false;
unsigned long long g_order = 0;
std::vector<Waiting> g_waiting;

// Runs the earliest task due by the time given, moving the clock to it.
bool runNextDue(long long until)
{
    auto next = std::min_element(g_waiting.begin(), g_waiting.end(), [](const Waiting& a, const Waiting& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (next == g_waiting.end() || next->due > until)
        return false;
    g_now = std::max(g_now, next->due);
    std::function<void()> task = std::move(next->task);
    g_waiting.erase(next);
    task();
    return true;
}

void timedWait(int milliseconds, std::function<void()> task)
{
    g_pauses.append(milliseconds);
    if (!g_hold) {
        g_now += std::max(milliseconds, 0);
        task();
        return;
    }
    g_waiting.push_back({g_now + std::max(milliseconds, 0), g_order++, std::move(task)});
}

void blockingPause(int milliseconds)
{
    g_pauses.append(milliseconds);
    g_blockingPauses.append(milliseconds);
    g_now += std::max(milliseconds, 0);
}
} // namespace

void TestEnvironment::prepareProcess()
{
    g_dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/zuvov-varnel-test-XXXXXX"));
    qputenv("ZUVOV_VARNEL_HOME", g_dir->path().toUtf8());
}

void TestEnvironment::SetUp()
{
    auto midi = std::make_unique<LoopbackMidiBackend>();
    g_midi = midi.get();
    MidiBackend::setInstance(std::move(midi));
    auto dialogs = std::make_unique<ScriptedDialogs>();
    g_dialogs = dialogs.get();
    Dialogs::setBackend(std::move(dialogs));
    realTime(false);
    PopupMenus::setHandler([](const PopupMenus::Menu& menu, const QPoint& at) { return g_popups.show(menu, at); });
    Platform::setWebPageHandler([](const QString& address) {
        g_webPages.append(address);
        return true;
    });
}

void TestEnvironment::TearDown()
{
    holdTime(false);
    Platform::setPauseHandler({});
    Platform::setAfterHandler({});
    Platform::setMillisecondsSource({});
    PopupMenus::setHandler({});
    Platform::setWebPageHandler({});
}

QString TestEnvironment::dataFolder()
{
    return g_dir ? g_dir->path() : QString();
}

LoopbackMidiBackend& TestEnvironment::midi()
{
    return *g_midi;
}

ScriptedDialogs& TestEnvironment::dialogs()
{
    return *g_dialogs;
}

ScriptedPopups& TestEnvironment::popups()
{
    return g_popups;
}

QList<int>& TestEnvironment::pauses()
{
    return g_pauses;
}

QList<int>& TestEnvironment::blockingPauses()
{
    return g_blockingPauses;
}

void TestEnvironment::holdTime(bool hold)
{
    g_hold = hold;
    if (!hold)
        while (runNextDue(std::numeric_limits<long long>::max())) {
        }
}

void TestEnvironment::advance(int milliseconds)
{
    const long long until = g_now + milliseconds;
    while (runNextDue(until)) {
    }
    g_now = until;
}

int TestEnvironment::waiting()
{
    return int(g_waiting.size());
}

void TestEnvironment::realTime(bool on)
{
    if (on) {
        holdTime(false);
        Platform::setPauseHandler({});
        Platform::setAfterHandler({});
        Platform::setMillisecondsSource({});
        return;
    }
    Platform::setPauseHandler(&blockingPause);
    Platform::setAfterHandler(&timedWait);
    Platform::setMillisecondsSource([] { return g_now; });
}

QStringList& TestEnvironment::webPages()
{
    return g_webPages;
}
