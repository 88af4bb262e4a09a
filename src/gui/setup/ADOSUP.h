#pragma once
// The operating-system update's source dialog "Zuvov OS Update": its one
// source button reads an update file and opens the transmit window on it.

#include <QByteArray>
#include <QDialog>
#include <optional>

class OSUpdateView;

class QPushButton;

class ADOSUP : public QDialog {
    Q_OBJECT
public:
    // The one dialog, created on first reference.
    static ADOSUP& instance();
    // The core's update dialog (ZOR_FileL_Module::OSUPDATER) on this dialog;
    // GuiViews::InstallAll installs it.
    static OSUpdateView& View();

    static constexpr int WIDTH = 399;
    static constexpr int HEIGHT = 111;
    // The index in the source button set of "OS Update From File...".
    static constexpr long long FROM_FILE = 2;

    QPushButton* PushBut = nullptr;     // "OS Update From File..."
    QPushButton* PushButton1 = nullptr; // "Cancel"

    // Shows the dialog modally; returns when it is closed.
    void ShowModal();
    // A source button pressed, by its index in the set: 2 reads a file
    // (refusing one that is no update) and sends it; 0 and 1 send what was
    // loaded before (once more, or once); any other index closes.
    void PushBut_Action(long long index);
    void PushButton1_Action();
    // Lets the user choose an update file; its bytes (none for an empty file),
    // or nothing when the choice was cancelled or the file could not be read.
    std::optional<QByteArray> OpenUpdate();

    // The window gone (a test program closes every window between its
    // tests): the next reference makes a new one.
    ~ADOSUP() override;

private:
    ADOSUP();
    void sendLoaded(long long type);
};
