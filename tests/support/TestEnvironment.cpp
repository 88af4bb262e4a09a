#include "support/TestEnvironment.h"

#include "support/ProcessReset.h"

#include "platform/Clock.h"
#include "platform/KeyState.h"
#include "platform/Pause.h"
#include "platform/PopupMenus.h"
#include "platform/WebPage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

namespace {
// Removed with everything in it when the test program ends (a child that a
// test forks leaves with _exit and takes nothing with it).
std::unique_ptr<QTemporaryDir> g_dir;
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

// Waits made in real time hang on this object, so that those a test leaves
// waiting go with it instead of running in the next test.
QObject* g_realTimeWaits = nullptr;
// The real-time waits made so far, and those of them that have not passed.
unsigned long long g_realTimeMade = 0;
std::set<unsigned long long> g_realTimePending;

void realTimeWait(int milliseconds, std::function<void()> task)
{
    if (!g_realTimeWaits)
        g_realTimeWaits = new QObject;
    const unsigned long long made = ++g_realTimeMade;
    g_realTimePending.insert(made);
    // Precise, as the program's own waits are: a wait is a minimum.
    QTimer::singleShot(std::max(milliseconds, 0), Qt::PreciseTimer, g_realTimeWaits,
                       [made, task = std::move(task)] {
                           g_realTimePending.erase(made);
                           task();
                       });
}

// A new loopback service, with nothing listed, connected or sent.
void installMidi()
{
    auto midi = std::make_unique<LoopbackMidiBackend>();
    g_midi = midi.get();
    MidiBackend::setInstance(std::move(midi));
}

// New scripted dialogs, with no answer waiting and nothing asked.
void installDialogs()
{
    auto dialogs = std::make_unique<ScriptedDialogs>();
    g_dialogs = dialogs.get();
    Dialogs::setBackend(std::move(dialogs));
}

// The data folder empty again, whatever a test made of it: a folder it
// made read-only is made writable first so that its files can go.
void emptyDataFolder()
{
    if (!g_dir)
        return;
    const QString root = g_dir->path();
    const QFileDevice::Permissions owner =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(root, owner);
    QDirIterator folders(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (folders.hasNext()) {
        const QString folder = folders.next();
        if (!QFileInfo(folder).isSymLink())
            QFile::setPermissions(folder, owner);
    }
    QDir dir(root);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

// Before each test: the ground a fresh test program gives its first test.
class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        ProcessReset::capture();
        // Time as it starts: nothing waiting, nothing recorded.
        g_waiting.clear();
        g_hold = false;
        g_now = 0;
        g_order = 0;
        g_pauses.clear();
        g_blockingPauses.clear();
        g_webPages.clear();
        g_popups = ScriptedPopups();
        delete g_realTimeWaits;
        g_realTimeWaits = nullptr;
        g_realTimePending.clear();
        ProcessReset::restore();
        installMidi();
        installDialogs();
        TestEnvironment::realTime(false);
        Platform::setTicksSource({});
        Platform::setKeyStateSource({});
        PopupMenus::setHandler([](const PopupMenus::Menu& menu, const QPoint& at) { return g_popups.show(menu, at); });
        Platform::setWebPageHandler([](const QString& address) {
            g_webPages.append(address);
            return true;
        });
        emptyDataFolder();
    }
};
} // namespace

void TestEnvironment::prepareProcess()
{
    g_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zuvov-varnel-test-XXXXXX"));
    qputenv("ZUVOV_VARNEL_HOME", g_dir->path().toUtf8());
}

void TestEnvironment::resetBeforeEachTest()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
}

void TestEnvironment::SetUp()
{
    installMidi();
    installDialogs();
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
    return int(g_waiting.size() + g_realTimePending.size());
}

unsigned long long TestEnvironment::realTimeWaitsMade()
{
    return g_realTimeMade;
}

int TestEnvironment::realTimeWaitingSince(unsigned long long made)
{
    return int(std::distance(g_realTimePending.upper_bound(made), g_realTimePending.end()));
}

void TestEnvironment::realTime(bool on)
{
    if (on) {
        holdTime(false);
        Platform::setPauseHandler({});
        Platform::setAfterHandler(&realTimeWait);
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
