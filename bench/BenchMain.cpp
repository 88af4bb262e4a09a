// Benchmarks run in an offscreen Qt application with their own data folder, so
// that nothing touches the user's files or needs a screen; the windows are
// connected to the core as at start-up.

#include "app/GuiViews.h"
#include "core/app/App.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/zuvov-varnel-bench-XXXXXX"));
    qputenv("ZUVOV_VARNEL_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    // The windows follow the core as in the program.
    GuiViews::InstallAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The files' lock, taken by the benchmarks that run the open event, lives
    // in a static that outlasts main; it is released here, while the
    // temporary home that holds it is still there.
    App::ResetForTest();
    return 0;
}
