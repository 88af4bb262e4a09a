#pragma once
// Answers the program's dialogs from a script and records what was asked.

#include "platform/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <functional>

class QDialog;

class ScriptedDialogs : public Dialogs::Backend {
public:
    struct Asked {
        enum Kind { Message, OpenFile, SaveFile, Folder, Modal } kind;
        QString text;  // message text, or dialog title
        int style = 0; // message-box style
        QString filter; // file dialogs: the name filter
        QString path;   // file dialogs: the suggested name or folder
    };

    // The answer to the next message box (Dialogs::Ok, Yes, No, Cancel).
    void answer(int button) { answers_.enqueue(button); }
    // The path the next file or folder dialog returns (empty = cancelled).
    void choosePath(const QString& path) { paths_.enqueue(path); }
    // What the next modal window does while it is "open"; its result is returned.
    void onModal(std::function<int(QDialog&)> action) { modals_.enqueue(std::move(action)); }
    // Something that happens while the next message box or file dialog is
    // open, as an event of its nested event loop would.
    void whileAsking(std::function<void()> action) { whileAsking_ = std::move(action); }

    const QList<Asked>& asked() const { return asked_; }
    // How a modal window's title is read; the test programs that show windows set it.
    static inline QString (*modalTitle)(QDialog& dialog) = nullptr;
    QStringList messages() const;
    void clear() { asked_.clear(); }

    int messageBox(const QString& text, int style, const QString& title) override;
    QString openFile(const QString& title, const QString& filter, const QString& folder) override;
    QString saveFile(const QString& title, const QString& filter, const QString& suggestedPath) override;
    QString chooseFolder(const QString& title, const QString& folder) override;
    int runModal(QDialog& dialog) override;

private:
    QQueue<int> answers_;
    QQueue<QString> paths_;
    QQueue<std::function<int(QDialog&)>> modals_;
    std::function<void()> whileAsking_;
    void runWhileAsking();
    QList<Asked> asked_;
};
