/*
 * Hit-tests the mouse against fixed column tables and draws one ready-made strip picture, with the
 * pressed key's picture laid over it. PianoZone serves both hovering and pressing and leaves its
 * findings in CurX and CurK, so a caller must read them straight after its own call. A press
 * copies them to pressedX_ and pressedK_, which paintEvent uses until the release. Hovering
 * reports notes only while no button is held.
 */
#include "performance/GrandPiano_Roll.h"

#include "core/app/BundleItems.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Left offset and picture kind of each pitch class in its octave.
constexpr long long kLeft[12] = {0, 6, 9, 15, 18, 27, 33, 36, 42, 45, 51, 54};
constexpr long long kKind[12] = {0, 1, 2, 1, 3, 0, 1, 2, 1, 2, 1, 3};

// Black keys: first and last column, in the order they are tested.
constexpr struct {
    long long from, to, pitch;
} kBlack[] = {{6, 13, 1}, {15, 22, 3}, {33, 40, 6}, {42, 49, 8}, {51, 58, 10}};
// White keys, the first match winning: a shared column belongs to the key on its left.
constexpr struct {
    long long from, to, pitch;
} kWhite[] = {{0, 9, 0}, {9, 18, 2}, {18, 27, 4}, {27, 36, 5}, {36, 45, 7}, {45, 54, 9}, {54, 63, 11}};

QImage keyPicture(long long kind)
{
    switch (kind) {
    case 0: return keyGC();
    case 1: return keyGS();
    case 2: return keyGD();
    default: return keyGB();
    }
}

} // namespace

GrandPiano_Roll::GrandPiano_Roll(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt sends moves only while a button is held, and those are the ones
    // mouseMoveEvent ignores, so ShowKey would not be raised.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (const QCursor* cross = MousePointer_Cross())
        setCursor(*cross);
}

// The white ranges cover every column from 0 to 62, so a pitch is always found once x is in range.
// Column 9 fits both C and D and goes to C. At x 676, y 40 the octave is 10 and d is 46, which
// gives pitch 9 and note 129; hence the callers' test against 127. For x out of range CurX and
// CurK keep their old values.
long long GrandPiano_Roll::PianoZone(long long x, long long y)
{
    if (x < 0 || x > LAST_X)
        return -1;
    const long long octave = x / OCTAVE_WIDTH;
    const long long d = x - OCTAVE_WIDTH * octave;
    long long pitch = -1;
    if (y < BLACK_ROWS)
        for (const auto& k : kBlack)
            if (d >= k.from && d <= k.to) {
                pitch = k.pitch;
                break;
            }
    if (pitch < 0)
        for (const auto& k : kWhite)
            if (d >= k.from && d <= k.to) {
                pitch = k.pitch;
                break;
            }
    CurK = kKind[pitch];
    CurX = kLeft[pitch] + OCTAVE_WIDTH * octave;
    return 12 * octave + pitch;
}

void GrandPiano_Roll::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setClipRect(event->rect());
    p.fillRect(event->rect(), QColor(0x29, 0x29, 0x29));
    p.drawImage(QPoint(0, 0), OctaveLG127());
    // The pressed key stays drawn until the button goes up.
    if (pressedX_ >= 0)
        p.drawImage(QPoint(int(pressedX_), 0), keyPicture(pressedK_));
}

void GrandPiano_Roll::mousePressEvent(QMouseEvent* event)
{
    pressTaken_ = false;
    if (event->button() != Qt::LeftButton)
        return;
    const long long x = static_cast<long long>(event->position().x());
    const long long y = static_cast<long long>(event->position().y());
    if (x == xqx)
        return;
    xqx = x;
    const long long note = PianoZone(x, y);
    if (note < 0 || note > 127)
        return;
    pressTaken_ = true;
    Value = note;
    KON[size_t(note)] = true;
    pressedX_ = CurX;
    pressedK_ = CurK;
    const QImage picture = keyPicture(CurK);
    update(QRect(int(CurX), 0, picture.width(), picture.height()));
    emit KeyON(note);
}

void GrandPiano_Roll::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressTaken_ || event->button() != Qt::LeftButton)
        return;
    pressTaken_ = false;
    for (long long note = 0; note < 128; ++note)
        if (KON[size_t(note)]) {
            // The signal goes out first, so a directly connected slot still finds KON true for
            // this note.
            emit KeyOFF(note);
            KON[size_t(note)] = false;
        }
    pressedX_ = -1;
    update();
    // Lets the same column be pressed again, which the x test in mousePressEvent would otherwise
    // ignore.
    xqx = -1;
}

void GrandPiano_Roll::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        return;
    const long long note = PianoZone(static_cast<long long>(event->position().x()),
                                     static_cast<long long>(event->position().y()));
    if (note >= 0 && note <= 127 && note != mmValue) {
        mmValue = note;
        emit ShowKey(note);
    }
}
