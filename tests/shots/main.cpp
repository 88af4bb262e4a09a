// zv_window_shots: pictures of every window of the program, to show that a
// change of the code changes no pixel.
//
//   zv_window_shots --out DIR              every window of both models into DIR
//   zv_window_shots --out DIR --model 25   one model (25 Desktop, 27 Keyboard)
//   zv_window_shots --compare DIR_A DIR_B  lists the pictures that differ
//
// The model is settled at start-up, so each model runs in a child process of
// its own. Each runs offscreen in a private folder, with scripted dialogs and
// a simulated instrument on the in-memory MIDI service: no user file is read
// or written and no real dialog or device is used.

#include "Compare.h"
#include "Shots.h"

#include "app/GuiViews.h"
#include "core/app/App.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

const char* const kUsage = "usage: zv_window_shots --out DIR [--model 25|27]\n"
                           "       zv_window_shots --compare DIR_A DIR_B\n";

int usage()
{
    QTextStream(stderr) << kUsage;
    return 2;
}

QString fromArg(const char* arg)
{
    return QString::fromLocal8Bit(arg);
}

// The model of a --model argument: 37 (0x25) or 39 (0x27).
std::optional<long long> modelOf(const QString& text)
{
    if (text == QStringLiteral("25"))
        return 0x25;
    if (text == QStringLiteral("27"))
        return 0x27;
    return std::nullopt;
}

// A folder for the pictures: made when missing, and holding none of a model's
// pictures yet, so that a run never mixes with an earlier one.
bool prepareFolder(const QString& folder, const QString& prefix)
{
    if (!QDir().mkpath(folder)) {
        QTextStream(stderr) << "cannot make the folder " << folder << Qt::endl;
        return false;
    }
    if (!QDir(folder).entryList({prefix + QStringLiteral("*.png")}, QDir::Files).isEmpty()) {
        QTextStream(stderr) << folder << " already holds pictures; choose an empty folder" << Qt::endl;
        return false;
    }
    return true;
}

// One model, in this process.
int shootModel(int argc, char* argv[], long long model, const QString& folder)
{
    if (!prepareFolder(folder, QString::number(model, 16) + QLatin1Char('-')))
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment::prepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zuvov Varnel"));
    QApplication::setApplicationVersion(App::ShortVersion());
    // A text cursor that blinks would be caught in either phase.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    GuiViews::InstallAll();
    ScriptedDialogs::modalTitle = [](QDialog& dialog) { return dialog.windowTitle(); };
    TestEnvironment environment;
    environment.SetUp();
    const int failures = Shots::TakeAll(model, folder);
    environment.TearDown();
    return failures == 0 ? 0 : 1;
}

// Both models, each in a child process of this program.
int shootBoth(int argc, char* argv[], const QString& folder)
{
    QCoreApplication app(argc, argv);
    if (!prepareFolder(folder, QString()))
        return 2;
    int status = 0;
    for (const char* model : {"25", "27"}) {
        // The child's private folder is made inside this one, which goes
        // with everything in it once the child has ended (the child holds a
        // lock in its folder until its very end).
        const QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/zv-window-shots-XXXXXX"));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), scratch.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--out"), folder, QStringLiteral("--model"), QLatin1String(model)});
        if (!child.waitForStarted() || !child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit) {
            QTextStream(stderr) << "model " << model << ": the run did not end normally" << Qt::endl;
            status = 1;
        } else if (child.exitCode() != 0) {
            status = std::max(status, child.exitCode());
        }
    }
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    QString out, model, compareA, compareB;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--out") && hasValue)
            out = fromArg(argv[++i]);
        else if (!std::strcmp(argv[i], "--model") && hasValue)
            model = fromArg(argv[++i]);
        else if (!std::strcmp(argv[i], "--compare") && i + 2 < argc) {
            compareA = fromArg(argv[++i]);
            compareB = fromArg(argv[++i]);
        } else
            return usage();
    }
    if (!compareA.isEmpty()) {
        if (!out.isEmpty() || !model.isEmpty())
            return usage();
        QCoreApplication app(argc, argv);
        return Compare::Folders(compareA, compareB);
    }
    if (out.isEmpty())
        return usage();
    if (model.isEmpty())
        return shootBoth(argc, argv, out);
    const std::optional<long long> chosen = modelOf(model);
    if (!chosen)
        return usage();
    return shootModel(argc, argv, *chosen, out);
}
