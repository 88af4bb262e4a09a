#pragma once
// A playable piano keyboard drawn from key pictures. Keys are numbered from 0
// at the leftmost key, always a C, twelve to an octave 126 pixels wide. A
// press on a key raises Key_ON; the release raises Key_OFF for every key shown
// pressed. With DragMe, dragging onto further keys presses them too. The host
// shows keys pressed or released for reasons of its own with PaintKeyDN and
// PaintKeyUP. The control knows no notes, channels or transposition.

#include <QImage>
#include <QWidget>
#include <array>

class GrandPiano_Class : public QWidget {
    Q_OBJECT
public:
    static constexpr int OCTAVE_WIDTH = 126;
    static constexpr int KEYS = 128;
    // Rows of the black keys; presses below row 95 are not taken.
    static constexpr int BLACK_ROWS = 63;
    static constexpr int LAST_ROW = 95;

    explicit GrandPiano_Class(QWidget* parent = nullptr);

    long long xqx = -1;   // x of the last press or glide step, -1 after the release
    bool DragMe = false;  // gliding: a drag presses every key it reaches
    std::array<bool, 228> KON{};
    long long LastN = -1; // the key pressed last through PaintKeyDN, -1 after PaintKeyUP
    QImage BUFF;

    // The key under the point, or -1.
    long long PianoZone(long long x, long long y) const;
    static long long KeyLeft(long long key);
    void PaintKeyALL();
    // Show the key pressed or released (0-127; others ignored); with redraw its
    // rectangle is repainted.
    void PaintKeyDN(long long key, bool redraw);
    void PaintKeyUP(long long key, bool redraw);

signals:
    void Key_ON(long long key);
    void Key_OFF(long long key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawKey(QPainter& g, long long key);
    void ensureBuffer();
    bool pressTaken_ = false;
};
