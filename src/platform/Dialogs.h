#pragma once
// Every modal box, question, file dialog and modal window of the program goes
// through here. The GUI installs the desktop's dialogs at start-up and tests
// install a script; with nothing installed nothing is shown: the text goes to
// the log and the answer is the one a user who closes the box gives.

#include <QString>
#include <functional>
#include <memory>

class QDialog;

namespace Dialogs {

// Message-box styles: buttons plus icon, as the fixed texts of the program use them.
enum Style {
    OkOnly = 0,
    OkCancel = 1,
    YesNoCancel = 3,
    YesNo = 4,
    IconStop = 16,
    IconQuestion = 32,
    IconExclamation = 48,
    IconInformation = 64,
};

// Answers: the pressed button.
enum Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

class Backend {
public:
    virtual ~Backend() = default;
    // Shows a modal message box and returns the pressed button.
    virtual int messageBox(const QString& text, int style, const QString& title) = 0;
    // Returns the chosen path, or empty when the user cancelled.
    virtual QString openFile(const QString& title, const QString& filter, const QString& folder) = 0;
    virtual QString saveFile(const QString& title, const QString& filter, const QString& suggestedPath) = 0;
    virtual QString chooseFolder(const QString& title, const QString& folder) = 0;
    // Runs one of the program's own modal windows until it closes; returns its result.
    virtual int runModal(QDialog& dialog) = 0;
};

// The installed dialogs, or the silent default when none is installed.
Backend& backend();
// Installs the dialogs every later question goes to (none restores the default)
// and hands back the ones installed before.
std::unique_ptr<Backend> setBackend(std::unique_ptr<Backend> backend);

// A modal message box with the program's title; returns the pressed button.
int MsgBox(const QString& text, int style = OkOnly, const QString& title = QString());

} // namespace Dialogs
