#pragma once
// Opens every window of the program a user can open, in a fixed order and
// state, and saves a picture of each.

#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

namespace Shots {

// Saves pictures as "<prefix>-<name>.png" in a folder.
class Camera {
public:
    Camera(QString folder, QString prefix);

    // Lets what the last step started come to rest: MIDI delivered, posted
    // events and paints processed, the one-shot timers of the windows run out.
    static void Settle();
    // The picture of a widget that is shown, once everything has settled; a
    // widget not shown, or one that grabs nothing, is a failure.
    bool Take(const QString& name, QWidget* widget, bool settle = true);
    // As Take, with the picture already made.
    bool Keep(const QString& name, const QImage& picture);

    const QStringList& Failures() const { return failures_; }
    int Count() const { return count_; }

private:
    QString folder_;
    QString prefix_;
    QStringList failures_;
    int count_ = 0;
};

// Starts the program on the model (37 or 39) in the fixed state and takes
// every picture into the folder; the number of failures, or -1 when the
// program could not start.
int TakeAll(long long model, const QString& folder);

} // namespace Shots
