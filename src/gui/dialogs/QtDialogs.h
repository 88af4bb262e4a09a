#pragma once
// The desktop's dialogs: Qt message boxes and file dialogs, and the program's
// own modal windows run in their event loop. Installed at start-up.

#include "platform/Dialogs.h"

class QtDialogs : public Dialogs::Backend {
public:
    int messageBox(const QString& text, int style, const QString& title) override;
    QString openFile(const QString& title, const QString& filter, const QString& folder) override;
    QString saveFile(const QString& title, const QString& filter, const QString& suggestedPath) override;
    QString chooseFolder(const QString& title, const QString& folder) override;
    int runModal(QDialog& dialog) override;
};
