#include "support/TestEnvironment.h"

#include "platform/Pause.h"
#include "platform/PopupMenus.h"
#include "platform/WebPage.h"

#include <QDir>

namespace {
QTemporaryDir* g_dir = nullptr;
LoopbackMidiBackend* g_midi = nullptr;
ScriptedDialogs* g_dialogs = nullptr;
ScriptedPopups g_popups;
QList<int> g_pauses;
QStringList g_webPages;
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
    Platform::setPauseHandler([](int ms) { g_pauses.append(ms); });
    PopupMenus::setHandler([](const PopupMenus::Menu& menu, const QPoint& at) { return g_popups.show(menu, at); });
    Platform::setWebPageHandler([](const QString& address) { g_webPages.append(address); });
}

void TestEnvironment::TearDown()
{
    Platform::setPauseHandler({});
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

QStringList& TestEnvironment::webPages()
{
    return g_webPages;
}
