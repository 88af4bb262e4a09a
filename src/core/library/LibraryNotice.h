#pragma once
// The library's one notice to whatever shows it: raised once at the end of
// each operation that changed the library's records or made another category
// current. The core never names a window; the views connect to Changed when
// they are built and bring themselves up to date there.

#include <QObject>

class LibraryNotice : public QObject {
    Q_OBJECT
public:
    // The one notice of the run, created on first reference.
    static LibraryNotice& instance();
    // Raises Changed.
    static void Raise();

signals:
    void Changed();

private:
    LibraryNotice() = default;
};
