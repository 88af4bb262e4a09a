// The program as a user starts it, launched as a child process with its own
// files: start-up to the splash against the least Qt program that shows a
// window, launched the same way in the same run, with an empty library and
// with one of 50,000 programs; and the program's memory once start-up is over
// (the library read, MIDI open, the editor shown), taken from the kernel's
// count of the child's own pages. Its MIDI client opens on a JACK server of
// this benchmark alone, on JACK's dummy driver, so that no sound hardware is
// needed.

#include "core/app/App.h"
#include "core/base/Model.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "support/JackServer.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double seconds = 0;
    bool ok = false;
    QByteArray output;   // what the child wrote to its standard output
    // While the child stood stopped: its proportional set size (its own pages
    // and its share of those it shares), its resident set size and its
    // private pages alone, which no other process's use of the same libraries
    // changes.
    double pssMiB = 0;
    double rssMiB = 0;
    double privateMiB = 0;
};

// The child's memory from /proc.
void readMemory(pid_t pid, Run& run)
{
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        const double mib = fields[1].toDouble() / 1024.0; // kB
        if (fields[0] == "Pss:")
            run.pssMiB = mib;
        else if (fields[0] == "Rss:")
            run.rssMiB = mib;
        else if (fields[0] == "Private_Clean:" || fields[0] == "Private_Dirty:")
            run.privateMiB += mib;
    }
}

// Runs the program with the extra environment and waits for it to end. With
// `measureStopped`, the child stops itself once it has started; its memory is
// read then, and it is let go on to leave.
Run launch(const QString& program, const QList<QByteArray>& extraEnv, bool measureStopped = false)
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
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.constData(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    int status = 0;
    if (measureStopped) {
        // A child that ends without stopping has not started.
        if (waitpid(pid, &status, WUNTRACED) != pid || !WIFSTOPPED(status)) {
            close(out[0]);
            return run;
        }
        readMemory(pid, run);
        kill(pid, SIGCONT);
    }
    // The child writes a line at most, which the pipe holds without blocking it.
    if (waitpid(pid, &status, 0) != pid) {
        close(out[0]);
        return run;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, n);
    close(out[0]);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

QString binary(const char* name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

// A library file of that many programs, filed round the 32 categories, as the
// program saves it.
QByteArray libraryFile(int programs)
{
    QByteArray file("Zuvov  Libr >");
    file.reserve(qsizetype(programs) * 256 + 1000);
    QByteArray record(256, '\0');
    for (int n = 0; n < programs; ++n) {
        for (int i = 0; i < record.size(); ++i)
            record[i] = char((i * 37 + n * 17) & 0x7F);
        record[117] = char(n % 32);
        record.replace(184, 16, QByteArray("Prog ").append(QByteArray::number(n)).leftJustified(16, ' '));
        file += record;
    }
    file += "< Zuvov  Libr";
    for (int c = 0; c < 32; ++c)
        file += "CATEGORY" + QByteArray::number(c).rightJustified(2, '0') + "Category " + QByteArray::number(c);
    return file;
}

// A home folder whose general settings already name the Desktop, so that the
// model question does not come up, with a library of that many programs.
bool prepareHome(const QTemporaryDir& home, int programs)
{
    QFile ini(home.path() + QStringLiteral("/zizadeze.ini"));
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    ini.write(QByteArray(49, '\n') + "37\n");
    const QString folder = home.path() + QLatin1Char('/') + App::PrefFolderName(ModuleNew::MODEL_DESKTOP);
    QDir().mkpath(folder);
    QFile library(folder + QStringLiteral("/viruverizu2lib.ini"));
    return library.open(QIODevice::WriteOnly) && library.write(libraryFile(programs)) > 0;
}

QList<QByteArray> programEnv(const QTemporaryDir& home, const JackServer& jack)
{
    return {"QT_QPA_PLATFORM=offscreen", "ZUVOV_VARNEL_MIDI_API=jack",
            "ZUVOV_VARNEL_HOME=" + QFile::encodeName(home.path()), jack.environment()};
}

// Starts a JACK server of the benchmark's own and a home with a library of
// state.range(0) programs; false, with the benchmark skipped, when either fails.
bool setUp(benchmark::State& state, JackServer& jack, QTemporaryDir& home)
{
    if (!jack.start().isEmpty() || !jack.waitUntilAnswering(20)) {
        state.SkipWithError("jackd cannot start");
        return false;
    }
    if (!home.isValid() || !prepareHome(home, int(state.range(0)))) {
        state.SkipWithError("the program's files cannot be written");
        return false;
    }
    return true;
}

void BM_StartupToSplashVsEmptyWindow(benchmark::State& state)
{
    JackServer jack;
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/zuvov-varnel-startup-XXXXXX"));
    if (!setUp(state, jack, home))
        return;
    QList<QByteArray> env = programEnv(home, jack);
    env << "ZUVOV_VARNEL_EXIT_AT_SPLASH=1";
    const QList<QByteArray> emptyEnv{"QT_QPA_PLATFORM=offscreen"};
    double programTotal = 0, emptyTotal = 0;
    for (auto _ : state) {
        const Run empty = launch(binary("bench_empty_window"), emptyEnv);
        // It leaves with 0 only once its splash has been painted.
        const Run program = launch(binary("zuvov-varnel"), env);
        if (!empty.ok || !program.ok) {
            state.SkipWithError("a child program failed");
            return;
        }
        state.SetIterationTime(program.seconds);
        programTotal += program.seconds;
        emptyTotal += empty.seconds;
    }
    const double n = double(state.iterations());
    state.counters["program_ms"] = programTotal / n * 1000;
    state.counters["empty_window_ms"] = emptyTotal / n * 1000;
    state.counters["ratio"] = programTotal / emptyTotal;
}
BENCHMARK(BM_StartupToSplashVsEmptyWindow)
    ->Arg(0)
    ->Arg(50'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The time is the whole start-up, the editor shown after the splash's 2.4 s.
void BM_ProgramMemoryOnceStarted(benchmark::State& state)
{
    JackServer jack;
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/zuvov-varnel-memory-XXXXXX"));
    if (!setUp(state, jack, home))
        return;
    QList<QByteArray> env = programEnv(home, jack);
    env << "ZUVOV_VARNEL_STOP_WHEN_STARTED=1";
    const QByteArray expected = "started " + QByteArray::number(state.range(0));
    double pss = 0, rss = 0, own = 0;
    for (auto _ : state) {
        const Run program = launch(binary("zuvov-varnel"), env, true);
        if (!program.ok || program.output.trimmed() != expected || program.pssMiB <= 0) {
            state.SkipWithError("the program did not start with its library whole");
            return;
        }
        state.SetIterationTime(program.seconds);
        pss = std::max(pss, program.pssMiB);
        rss = std::max(rss, program.rssMiB);
        own = std::max(own, program.privateMiB);
    }
    // The largest of the runs: the proportional size moves with what else
    // runs on the machine that maps the same libraries.
    state.counters["pss_MiB"] = pss;
    state.counters["rss_MiB"] = rss;
    state.counters["private_MiB"] = own;
}
BENCHMARK(BM_ProgramMemoryOnceStarted)
    ->Arg(0)
    ->Arg(50'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
