#pragma once
// A one-row strip of 128 small piano keys (63 pixels to the octave, notes
// 0-127 from the left) from which the user picks a note with the mouse. It
// tells its host the note under the pointer (ShowKey), the note pressed
// (KeyON) and, on the release, the note let go (KeyOFF). It sends nothing.

#include <QImage>
#include <QWidget>
#include <array>

class GrandPiano_Roll : public QWidget {
    Q_OBJECT
public:
    static constexpr int OCTAVE_WIDTH = 63;
    static constexpr int LAST_X = 676;
    static constexpr int BLACK_ROWS = 29;

    explicit GrandPiano_Roll(QWidget* parent = nullptr);

    // x of the last press; a press at the same x is ignored. 0 at first, so a
    // very first press at x 0 is ignored; -1 after a release.
    long long xqx = 0;
    long long Value = 0;   // the note last pressed
    long long CurX = 0;    // left edge of the key the last hit test found
    long long CurK = 0;    // its picture: 0 C/F, 1 black, 2 D/G/A, 3 E/B
    std::array<bool, 128> KON{};
    long long mmValue = 0; // the note last reported by ShowKey

    // The note under the point (also above 127 at the right end), or -1 for
    // x outside 0-676; sets CurX and CurK to the key found.
    long long PianoZone(long long x, long long y);

signals:
    void KeyON(long long note);
    void KeyOFF(long long note);
    void ShowKey(long long note);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool pressTaken_ = false;
    long long pressedX_ = -1; // the pressed key, drawn until the release
    long long pressedK_ = 0;
};
