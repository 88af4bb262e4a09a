#pragma once
// The operating-system update's source dialog.

#include <QByteArray>
#include <QDialog>

class ADOSUP : public QDialog {
    Q_OBJECT
public:
    // The one dialog, created on first reference.
    static ADOSUP& instance();
    // Installs the dialog as the core's update dialog (ZOR_FileL_Module::OSUPDATER).
    static void InstallView();

    // Shows the dialog modally; returns when it is closed.
    void ShowModal();
    // Lets the user choose an update file; its bytes, or empty when cancelled.
    QByteArray OpenUpdate();

private:
    ADOSUP();
};
