// Creates the application object, runs its open event, opens the splash and
// hands over to the event loop.

#include "app/App_Start.h"
#include "app/Application.h"
#include "app/GuiViews.h"
#include "app/Intr.h"
#include "core/app/App.h"
#include "core/app/MH_FileTypes.h"
#include "core/base/SingleInstances.h"
#include "core/library/Library_Class.h"
#include "core/midi/MIDI_OSX_Module.h"
#include "editor/EditX.h"
#include "platform/DefaultMidiBackend.h"

#include <QTimer>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

// ZUVOV_VARNEL_STOP_WHEN_STARTED, for measuring the program as a user has it:
// once start-up is over (the library read, the MIDI client answered, the
// editor shown and painted) the program writes "started" and the number of
// programs in its library to standard output, stops itself (SIGSTOP) for the
// launching process to look at it, and leaves once it is continued.
void stopWhenStarted(QObject& owner)
{
    auto* poll = new QTimer(&owner);
    poll->setInterval(20);
    auto shown = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, shown] {
        const bool midi = MIDI_OSX_Module::client && !MIDI_OSX_Module::ClientOpening();
        const bool editor = EditX::exists() && EditX::instance().isVisible();
        // Shown at one turn, painted by the next.
        *shown = midi && editor ? *shown + 1 : 0;
        if (*shown < 2)
            return;
        poll->stop();
        long long programs = 0;
        if (new_sup_module::PLIB)
            for (int c = 0; c < Library_Class::CATEGORY_COUNT; ++c)
                programs += new_sup_module::PLIB->getCatSize(c);
        std::printf("started %lld\n", programs);
        std::fflush(stdout);
        std::raise(SIGSTOP);
        QCoreApplication::exit(0);
    });
    poll->start();
}

} // namespace

int main(int argc, char* argv[])
{
    MH_FileTypes::_Initialize();
    App::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zuvov Varnel"));
    QApplication::setApplicationVersion(App::ShortVersion());
    installDefaultMidiBackend();
    GuiViews::InstallAll();
    App::Start();
    // ZUVOV_VARNEL_EXIT_AT_SPLASH: leave as soon as the splash has been painted,
    // to measure start-up.
    if (qEnvironmentVariableIsSet("ZUVOV_VARNEL_EXIT_AT_SPLASH") && Intr::exists()) {
        // Leave at once, before anything queued behind the splash (the library's
        // file, MIDI) runs.
        if (Intr::instance()->hasPainted())
            return 0;
        QObject::connect(Intr::instance(), &Intr::painted, [] { QCoreApplication::exit(0); });
    } else if (qEnvironmentVariableIsSet("ZUVOV_VARNEL_STOP_WHEN_STARTED")) {
        stopWhenStarted(app);
    }
    return QApplication::exec();
}
