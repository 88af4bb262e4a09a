/*
 * Guards event delivery against escaping exceptions and turns a quit request into an orderly
 * closing of the windows. notify() wraps the base delivery; event() asks for confirmation on Quit,
 * then closes the windows before the base class handles the event.
 */
#include "app/Application.h"

#include "core/app/App.h"

#include <QList>
#include <QPointer>
#include <QWidget>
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
    // After a failure the event counts as not handled.
    return false;
}

bool Application::event(QEvent* event)
{
    if (event->type() == QEvent::Quit) {
        // True means the run goes on: the base class doesn't get the event and no window is
        // closed.
        if (Event_CancelClose()) {
            event->ignore();
            return true;
        }
        CloseEveryWindow();
    }
    return QApplication::event(event);
}

void CloseEveryWindow()
{
    // A window's close may delete it or others: each is looked at only while it lives.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            windows.append(window);
    for (const QPointer<QWidget>& window : windows) {
        if (!window || !window->isVisible())
            continue;
        window->close();
        if (window && window->isVisible())
            window->hide();
    }
}

} // namespace App
