/*
 * Each request is logged in asked_ before anything else, then a pending action runs, and only then
 * is the reply taken from its queue, so that action can still script the answer to the dialog that
 * is open. File and folder dialogs share one path queue; modal windows skip the action.
 */
#include "support/ScriptedDialogs.h"

#include <utility>

QStringList ScriptedDialogs::messages() const
{
    QStringList out;
    for (const auto& a : asked_)
        if (a.kind == Asked::Message)
            out << a.text;
    return out;
}

void ScriptedDialogs::runWhileAsking()
{
    // Emptied before the call, so an action that opens another dialog does not start itself again.
    if (auto action = std::exchange(whileAsking_, {}))
        action();
}

int ScriptedDialogs::messageBox(const QString& text, int style, const QString&)
{
    asked_.append({Asked::Message, text, style, {}, {}});
    runWhileAsking();
    // Answers go out unchecked against the style: a queued Yes is returned even from a plain box.
    if (!answers_.isEmpty())
        return answers_.dequeue();
    // Unscripted: a plain box is acknowledged, a question is declined.
    switch (style & 0x0F) {
    case Dialogs::OkCancel:
    case Dialogs::YesNoCancel:
        return Dialogs::Cancel;
    case Dialogs::YesNo:
        return Dialogs::No;
    default:
        return Dialogs::Ok;
    }
}

QString ScriptedDialogs::openFile(const QString& title, const QString& filter, const QString& folder)
{
    asked_.append({Asked::OpenFile, title, 0, filter, folder});
    runWhileAsking();
    return paths_.isEmpty() ? QString() : paths_.dequeue();
}

QString ScriptedDialogs::saveFile(const QString& title, const QString& filter, const QString& suggestedPath)
{
    asked_.append({Asked::SaveFile, title, 0, filter, suggestedPath});
    runWhileAsking();
    return paths_.isEmpty() ? QString() : paths_.dequeue();
}

QString ScriptedDialogs::chooseFolder(const QString& title, const QString& folder)
{
    asked_.append({Asked::Folder, title, 0, QString(), folder});
    runWhileAsking();
    return paths_.isEmpty() ? QString() : paths_.dequeue();
}

int ScriptedDialogs::runModal(QDialog& dialog)
{
    asked_.append({Asked::Modal, modalTitle ? modalTitle(dialog) : QString(), 0, {}, {}});
    if (modals_.isEmpty())
        return 0; // rejected
    // Dequeued before it runs, so a modal opened inside it takes the next entry.
    return modals_.dequeue()(dialog);
}
