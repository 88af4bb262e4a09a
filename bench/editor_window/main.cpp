// Measures, in a process of its own, the sound editor window from its
// construction to its first paint on the offscreen platform: the start-up
// steps run first (a Desktop stored in a private home folder, and what the
// program does while its splash is shown), then the time
// from the first reference to the editor until its program panel has painted
// is written to standard output in milliseconds. With the argument
// "construction" the time is that of the construction alone, the window
// still hidden.

#include "app/GuiViews.h"
#include "core/app/App.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/zuvov-varnel-editor-XXXXXX"));
    qputenv("ZUVOV_VARNEL_HOME", home.path().toUtf8());
    QFile ini(home.path() + QStringLiteral("/zizadeze.ini"));
    if (!ini.open(QIODevice::WriteOnly))
        return 2;
    for (int n = 0; n < 49; ++n)
        ini.write("\n");
    ini.write("37\n");
    ini.close();

    QApplication app(argc, argv);
    GuiViews::InstallAll();
    if (!App::Event_Open())
        return 3;
    // What the splash's time is used for runs before the measurement: the
    // panel's background is decoded behind the splash.
    EditACon::PrefetchBackground();
    QCoreApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    EditX& editor = EditX::instance();
    if (argc > 1 && QByteArrayView(argv[1]) == "construction") {
        std::printf("%.3f\n", double(clock.nsecsElapsed()) / 1e6);
        return 0;
    }
    PaintWatch watch;
    editor.EA->installEventFilter(&watch);
    editor.show();
    while (!watch.painted && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (!watch.painted)
        return 4;
    std::printf("%.3f\n", ms);
    return 0;
}
