/*
 * Mouse presses are turned into key numbers by PianoZone, sent out as signals and recorded in KON,
 * which drawKey reads to choose the up or down look. Painting goes through the BUFF image:
 * paintEvent redraws either all keys or those touching the damaged area into it, then copies that
 * area to the widget. White and black keys overlap, so the drawing paths and the hit test both
 * treat the black keys as lying on top. A press must be accepted (pressTaken_) before moves and
 * the release do anything.
 */
#include "performance/GrandPiano_Class.h"

#include "core/app/BundleItems.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Left offset of each pitch class in its octave.
constexpr long long kLeftOffset[12] = {0, 11, 18, 32, 36, 54, 65, 72, 84, 90, 104, 108};
constexpr bool kBlack[12] = {false, true, false, true, false, false, true, false, true, false, true, false};
constexpr int WHITE_WIDTH = 18;
constexpr int BLACK_WIDTH = 11;

QImage keyPicture(long long pitch, bool down)
{
    switch (pitch) {
    case 0: return down ? key_Cd() : key_Cu();
    case 2: return down ? key_Dd() : key_Du();
    case 4: return down ? key_Ed() : key_Eu();
    case 5: return down ? key_Fd() : key_Fu();
    case 7: return down ? key_Gd() : key_Gu();
    case 9: return down ? key_Ad() : key_Au();
    case 11: return down ? key_Bd() : key_Bu();
    default: return down ? key_Sd() : key_Su();
    }
}

} // namespace

GrandPiano_Class::GrandPiano_Class(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

long long GrandPiano_Class::KeyLeft(long long key)
{
    return OCTAVE_WIDTH * (key / 12) + kLeftOffset[key % 12];
}

// Black keys are tested first, and only in their own rows, because they lie over the white ones.
// The comparisons are strict: C sharp takes columns 10 to 21 of its octave, D sharp 32 to 42. For
// x 137 the octave is 1 and o is 11, so y 10 gives key 13 and y 70 gives key 12. The result is not
// limited to KEYS; the callers check that.
long long GrandPiano_Class::PianoZone(long long x, long long y) const
{
    if (x < 0)
        return -1;
    const long long n = x / OCTAVE_WIDTH;
    const long long o = x - OCTAVE_WIDTH * n;
    if (y < BLACK_ROWS) {
        for (long long c : {1, 3, 6, 8, 10}) {
            // C sharp takes one column more on its left.
            const long long from = kLeftOffset[c] - (c == 1 ? 2 : 1);
            if (from < o && o < kLeftOffset[c] + BLACK_WIDTH)
                return 12 * n + c;
        }
    }
    for (long long c : {0, 2, 4, 5, 7, 9, 11})
        if (kLeftOffset[c] - 1 < o && o < kLeftOffset[c] + WHITE_WIDTH)
            return 12 * n + c;
    return -1;
}

void GrandPiano_Class::ensureBuffer()
{
    if (BUFF.size() != size() && width() > 0 && height() > 0) {
        BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        BUFF.fill(QColor(0x29, 0x29, 0x29));
    }
}

void GrandPiano_Class::drawKey(QPainter& g, long long key)
{
    const long long pitch = key % 12;
    const QImage picture = keyPicture(pitch, KON[size_t(key)]);
    const int x = int(KeyLeft(key));
    if (!picture.isNull()) {
        g.drawImage(QPoint(x, 0), picture);
        return;
    }
    // Without the key pictures: plain keys.
    const bool down = KON[size_t(key)];
    if (kBlack[pitch]) {
        g.fillRect(QRect(x, 0, BLACK_WIDTH, BLACK_ROWS), down ? QColor(0xE8, 0x80, 0x28) : QColor(0x20, 0x20, 0x22));
    } else {
        g.fillRect(QRect(x, 0, WHITE_WIDTH - 1, height()), down ? QColor(0xF2, 0xC0, 0x84) : QColor(0xF0, 0xF0, 0xEC));
        g.fillRect(QRect(x + WHITE_WIDTH - 1, 0, 1, height()), QColor(0x60, 0x60, 0x60));
    }
}

void GrandPiano_Class::PaintKeyALL()
{
    ensureBuffer();
    if (BUFF.isNull())
        return;
    QPainter g(&BUFF);
    for (long long key = 0; key < KEYS; ++key)
        if (KeyLeft(key) < width())
            drawKey(g, key);
    // A white key is drawn over the black key on its left: the black keys go on top again.
    for (long long key = 0; key < KEYS; ++key)
        if (kBlack[key % 12] && KeyLeft(key) < width())
            drawKey(g, key);
}

void GrandPiano_Class::PaintKeyDN(long long key, bool redraw)
{
    if (key < 0 || key >= KEYS)
        return;
    LastN = key;
    KON[size_t(key)] = true;
    if (redraw)
        update(QRect(int(KeyLeft(key)), 0, WHITE_WIDTH, height()));
}

void GrandPiano_Class::PaintKeyUP(long long key, bool redraw)
{
    if (key < 0 || key >= KEYS)
        return;
    KON[size_t(key)] = false;
    // Whichever key is let go, LastN is cleared, so the next press on any key counts as new.
    LastN = -1;
    // The 11 pixels more on each side take in the neighbouring black keys: D at 18 repaints
    // columns 7 to 46, which hold C sharp (11 to 21) and D sharp (32 to 42).
    if (redraw)
        update(QRect(int(KeyLeft(key)) - BLACK_WIDTH, 0, WHITE_WIDTH + 2 * BLACK_WIDTH, height()));
}

void GrandPiano_Class::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect();
    if (area.contains(rect())) {
        PaintKeyALL();
    } else {
        // One key changed: only the keys over its area are drawn again.
        ensureBuffer();
        if (!BUFF.isNull()) {
            QPainter g(&BUFF);
            g.setClipRect(area);
            // White keys first, then black, for the same reason as in PaintKeyALL. The white width
            // is used for black keys too, which at worst draws one that the clip then cuts away.
            for (bool black : {false, true})
                for (long long key = 0; key < KEYS; ++key) {
                    const long long left = KeyLeft(key);
                    if (kBlack[key % 12] == black && left < width() && left <= area.right()
                        && left + WHITE_WIDTH > area.left())
                        drawKey(g, key);
                }
        }
    }
    QPainter p(this);
    if (!BUFF.isNull())
        p.drawImage(area, BUFF, area);
}

void GrandPiano_Class::mousePressEvent(QMouseEvent* event)
{
    pressTaken_ = false;
    if (event->button() != Qt::LeftButton)
        return;
    const long long x = static_cast<long long>(event->position().x());
    const long long y = static_cast<long long>(event->position().y());
    if (x < 0 || x > width() - 1 || y < 0 || y > LAST_ROW)
        return;
    xqx = x;
    const long long key = PianoZone(x, y);
    if (key < 0 || key >= KEYS)
        return;
    pressTaken_ = true;
    // A key that is already LastN, for instance because the host showed it pressed, gets no second
    // Key_ON; the press still counts, so the release sends its Key_OFF.
    if (key == LastN)
        return;
    emit Key_ON(key);
    PaintKeyDN(key, true);
}

void GrandPiano_Class::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressTaken_ || !DragMe)
        return;
    const long long x = static_cast<long long>(event->position().x());
    const long long y = static_cast<long long>(event->position().y());
    // Only a change of column is looked at, so a straight vertical move does nothing. Keys reached
    // earlier in the drag stay set in KON until the release.
    if (x == xqx || x < 0 || x > width() - 1 || y < 0 || y > LAST_ROW)
        return;
    xqx = x;
    const long long key = PianoZone(x, y);
    if (key != LastN && key >= 0 && key < KEYS) {
        emit Key_ON(key);
        PaintKeyDN(key, true);
    }
}

void GrandPiano_Class::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressTaken_ || event->button() != Qt::LeftButton)
        return;
    pressTaken_ = false;
    for (long long key = 0; key < KEYS; ++key)
        if (KON[size_t(key)]) {
            // The key is marked up before the signal, so a directly connected slot already finds
            // KON false. Redraw is off because the update() below repaints once for all keys.
            PaintKeyUP(key, false);
            emit Key_OFF(key);
        }
    xqx = -1;
    update();
}
