#pragma once
// The X-Y pad window: a small tool window around one X-Y pad that plays the
// keys typed into it. Its pad starts on the preset kept in the pad file, which
// the program writes with the current preset when it quits; closing the window
// only hides it. Opening it for the first time sets New_Fun_Module::MousePad_ON,
// so that later openings only show it again.

#include <QByteArray>
#include <QWidget>

class PadControl;

class MousePad : public QWidget {
    Q_OBJECT
public:
    // The one window, created (and shown) on first reference.
    static MousePad& instance();
    static bool exists();

    PadControl* PadC = nullptr;
    // The pad record last read from or written to the pad file.
    QByteArray GF_PADSET;

    // Reads the pad file into GF_PADSET: true when it held a whole record.
    bool File_Load_Pad();
    // Writes the current preset's record as the pad file.
    void File_Save_Pad();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Closing only hides the window.
    void closeEvent(QCloseEvent* event) override;
    // Typed keys play notes.
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The window gone (a test program closes every window between its
    // tests): the next reference makes a new one.
    ~MousePad() override;

private:
    MousePad();
    // The open event: runs once, when the window is created.
    void Event_Open();
};
