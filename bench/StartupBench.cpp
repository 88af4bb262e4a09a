// Start-up to the splash, measured by launching the program as a child process
// that leaves once the splash has been painted, against the least Qt program
// that shows a window, launched the same way in the same run. The program
// opens its MIDI client once the splash is on screen, after the moment
// measured here; should it get there all the same, it finds a JACK server of
// this benchmark alone, on JACK's dummy driver, so that no sound hardware is
// needed.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "support/JackServer.h"

#include <chrono>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double seconds = 0;
    double peakMiB = 0;
    bool ok = false;
};

// Runs the program with the extra environment and waits for it.
Run launch(const QString& program, const QList<QByteArray>& extraEnv)
{
    // The extra variables replace any of the same name.
    std::vector<QByteArray> envStore;
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        const QByteArray name = entry.left(entry.indexOf('=') + 1);
        bool replaced = false;
        for (const QByteArray& extra : extraEnv)
            replaced = replaced || extra.startsWith(name);
        if (!replaced)
            envStore.push_back(entry);
    }
    for (const QByteArray& e : extraEnv)
        envStore.push_back(e);
    std::vector<char*> envp;
    for (auto& e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    QByteArray path = QFile::encodeName(program);
    char* argv[] = {path.data(), nullptr};

    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.constData(), nullptr, nullptr, argv, envp.data()) != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Kilobytes on Linux. A spawned child's peak counts the launching process's
    // pages too, so run this benchmark on its own (--benchmark_filter=Startup)
    // for figures that are not raised by the benchmarks before it.
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

QString binary(const char* name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

// A home folder whose general settings already name the Desktop, so that the
// model question does not come up.
QList<QByteArray> programEnv(const QTemporaryDir& home)
{
    QFile ini(home.path() + QStringLiteral("/zizadeze.ini"));
    if (ini.open(QIODevice::WriteOnly)) {
        for (int n = 0; n < 49; ++n)
            ini.write("\n");
        ini.write("37\n");
    }
    return {"QT_QPA_PLATFORM=offscreen", "ZUVOV_VARNEL_EXIT_AT_SPLASH=1", "ZUVOV_VARNEL_MIDI_API=jack",
            "ZUVOV_VARNEL_HOME=" + QFile::encodeName(home.path())};
}

void BM_StartupToSplashVsEmptyWindow(benchmark::State& state)
{
    JackServer jack;
    if (!jack.start().isEmpty() || !jack.waitUntilAnswering(20)) {
        state.SkipWithError("jackd cannot start");
        return;
    }
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/zuvov-varnel-startup-XXXXXX"));
    QList<QByteArray> env = programEnv(home);
    env << jack.environment();
    const QList<QByteArray> emptyEnv{"QT_QPA_PLATFORM=offscreen"};
    double programTotal = 0, emptyTotal = 0, programPeak = 0, emptyPeak = 0;
    for (auto _ : state) {
        const Run empty = launch(binary("bench_empty_window"), emptyEnv);
        const Run program = launch(binary("zuvov-varnel"), env);
        if (!empty.ok || !program.ok) {
            state.SkipWithError("a child program failed");
            return;
        }
        state.SetIterationTime(program.seconds);
        programTotal += program.seconds;
        emptyTotal += empty.seconds;
        programPeak = std::max(programPeak, program.peakMiB);
        emptyPeak = std::max(emptyPeak, empty.peakMiB);
    }
    const double n = double(state.iterations());
    state.counters["program_ms"] = programTotal / n * 1000;
    state.counters["empty_window_ms"] = emptyTotal / n * 1000;
    state.counters["ratio"] = programTotal / emptyTotal;
    state.counters["program_peak_MiB"] = programPeak;
    state.counters["empty_window_peak_MiB"] = emptyPeak;
}
BENCHMARK(BM_StartupToSplashVsEmptyWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
