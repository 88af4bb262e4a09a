#pragma once
// The virtual piano window: keys drawn pressed for the notes it is told about.

#include <QWidget>
#include <array>

class VPiano : public QWidget {
    Q_OBJECT
public:
    // The one window, created on first reference.
    static VPiano& instance();
    // Connects the core's piano view to this window; the window is still
    // created on the core's first reference to it.
    static void InstallView();

    // The window's transposition: note n is drawn on key n - Transp.
    long long Transp = 0;

    // Draw the key of the note pressed or released; nothing is sent.
    void NoteON(long long note);
    void NoteOFF(long long note);
    bool KeyDown(long long key) const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    VPiano();
    void setKey(long long note, bool down);
    std::array<bool, 128> down_{};
};
