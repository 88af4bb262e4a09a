// The menu bars: the four built at their first use (in a process of their
// own, where nothing built them before), the bank manager's bar installed at
// a view switch, and a shortcut typed in a window to its handler's first
// effect.

#include "menus/BankManagerMenus.h"
#include "menus/Menu_Bank.h"
#include "menus/Menu_Lib.h"
#include "menus/Menu_Phantom.h"

#include "ChildTiming.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

void BM_FourMenuBarsBuiltAtFirstUse(benchmark::State& state)
{
    measureInChild(state, QStringLiteral("bench_menu_bars"));
}
BENCHMARK(BM_FourMenuBarsBuiltAtFirstUse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A shown window standing in for the bank manager, its bars built.
struct BankManagerStandIn {
    QWidget window;
    BankManagerStandIn()
    {
        new QVBoxLayout(&window);
        window.resize(900, 600);
        for (long long view : {2, 1, 0})
            BankManagerMenus::Install(window, view);
        window.show();
        QCoreApplication::processEvents();
    }
};

// The second and third menus of each view's bar, after "&File": banks,
// library, phantom banks.
const char* const kNextMenus[3][2] = {{"&Bank", "&MIDI"}, {"&Bank", "&Librarian"}, {"&Edit", "MIDI"}};

void BM_BankManagerBarInstalledAtAViewSwitch(benchmark::State& state)
{
    BankManagerStandIn manager;
    const QMenuBar* bar = SharedMenuBar::WindowBar(manager.window);
    long long view = 0;
    long long wrong = bar ? 0 : 1;
    for (auto _ : state) {
        view = (view + 1) % 3;
        BankManagerMenus::Install(manager.window, view);
        state.PauseTiming();
        const QList<QAction*> menus = bar ? bar->actions() : QList<QAction*>();
        if (menus.size() < 3 || menus[1]->text() != QLatin1String(kNextMenus[view][0])
            || menus[2]->text() != QLatin1String(kNextMenus[view][1]))
            ++wrong;
        state.ResumeTiming();
    }
    if (wrong > 0)
        state.SkipWithError("the window did not show the view's bar");
}
BENCHMARK(BM_BankManagerBarInstalledAtAViewSwitch)->Unit(benchmark::kMicrosecond);

void BM_ShortcutToItsHandler(benchmark::State& state)
{
    BankManagerStandIn manager;
    BankManagerMenus::Install(manager.window, 2);
    long long saved = 0;
    SharedMenuBar::BindHandlers(manager.window,
                                MenuHandlerTable{{MenuCommand::ph_FileSaveBankCollectionFile, [&](int) { ++saved; }}});
    manager.window.activateWindow();
    if (!QTest::qWaitForWindowActive(&manager.window)) {
        state.SkipWithError("the window did not become active");
        return;
    }
    for (auto _ : state)
        QTest::keyClick(&manager.window, Qt::Key_S, Qt::ControlModifier);
    if (saved != (long long)state.iterations())
        state.SkipWithError("the shortcut did not reach its handler each time");
}
BENCHMARK(BM_ShortcutToItsHandler)->Unit(benchmark::kMicrosecond);

} // namespace
