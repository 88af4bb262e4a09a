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
    // A request to quit goes through the close confirmation first.
    bool event(QEvent* event) override;
};

} // namespace App
