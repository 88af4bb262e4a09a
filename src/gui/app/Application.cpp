#include "app/Application.h"

#include "core/app/App.h"

#include <exception>

namespace App {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        Event_UnhandledException(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        Event_UnhandledException(QStringLiteral("unknown failure"));
    }
    return false;
}

bool Application::event(QEvent* event)
{
    if (event->type() == QEvent::Quit && Event_CancelClose()) {
        event->ignore();
        return true;
    }
    return QApplication::event(event);
}

} // namespace App
