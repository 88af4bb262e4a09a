#pragma once
// The application object: the platform's application with the program's
// handling of failures that no routine caught and of requests to quit.

#include <QApplication>

namespace App {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    // Delivers the event; a failure escaping its handler is logged and
    // swallowed, and the program goes on with the next event.
    bool notify(QObject* receiver, QEvent* event) override;

protected:
    // A request to quit goes through the close confirmation first; once it is
    // confirmed every window closes and the event loop ends.
    bool event(QEvent* event) override;
};

// Closes every window on screen, each through its own close handling. The tool
// windows that only hide when closed hide; one that refuses to close is hidden
// all the same, since the run is ending: otherwise it would keep the platform
// from ending the event loop, and the process alive with its files locked.
void CloseEveryWindow();

} // namespace App
