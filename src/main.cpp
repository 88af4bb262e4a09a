// Creates the application object, runs its open event, opens the splash and
// hands over to the event loop.

#include "app/App_Start.h"
#include "app/Application.h"
#include "app/GuiViews.h"
#include "app/Intr.h"
#include "core/app/App.h"
#include "core/app/MH_FileTypes.h"
#include "platform/RtMidiBackend.h"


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
    }
    return QApplication::exec();
}
