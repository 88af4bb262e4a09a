#include "editor/FlashSQ.h"

#include "editor/EditX.h"
#include "editor/ZoomPlacement.h"
#include "params/ModuleNew.h"
#include "performance/Key_Play_Module.h"
#include "sequencer/SeqAE.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

FlashSQ*& slot()
{
    static FlashSQ* window = nullptr;
    return window;
}

constexpr QRgb kBackground = 0x00002F;

// Each track's row of the sequencer panel: the window shows the panel from
// x 7 and from one pixel above the track view.
struct TrackView {
    const char* title;
    int panelLeft, panelTop, width, height;
};
constexpr TrackView kTracks[4] = {
    {"SEQUENCER 1", -7, -1, 802, 165},
    {"SEQUENCER 2", -7, -166, 612, 165},
    {"SEQUENCER 3", -7, -331, 612, 165},
    {"SEQUENCER 4", -7, -496, 612, 165},
};

} // namespace

FlashSQ& FlashSQ::instance()
{
    if (!slot())
        slot() = new FlashSQ;
    return *slot();
}

bool FlashSQ::exists()
{
    return slot() != nullptr;
}

// A frameless tool window whose transient parent is the editor.
FlashSQ::FlashSQ()
    : QWidget(&EditX::instance(), Qt::Tool | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("---"));
    setMinimumSize(64, 64);
    resize(777, 433);
    SQ = new SeqAE(this);
    SQ->move(0, 0);
}

void FlashSQ::ShowMe(long long track)
{
    if (track < 1 || track > 4)
        return;
    const TrackView& t = kTracks[track - 1];
    setWindowTitle(QString::fromLatin1(t.title));
    SQ->move(t.panelLeft, t.panelTop);
    setFixedSize(t.width, t.height);
    if (!placed_) {
        // The first showing opens beside the pointer that asked for it, kept
        // on the screen; from then on the window stays where the user puts it.
        placed_ = true;
        move(ZoomPlacement::BesidePointer(size()));
    }
    // Asked for by a click on an editor that is not yet active: the click
    // activates the editor next, which must not hide this window again.
    EditX& editor = EditX::instance();
    if (!editor.isActiveWindow() && QApplication::topLevelAt(QCursor::pos()) == &editor)
        editor.SpareZoomWindowsOnNextActivation();
    show();
    raise();
    activateWindow();
}

void FlashSQ::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Set when shown, not only when activated: a window manager may refuse
    // to activate it, and its panel must follow every change all the same.
    ModuleNew::Win_FlashSQ = true;
}

void FlashSQ::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    ModuleNew::Win_FlashSQ = false;
}

void FlashSQ::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        ModuleNew::Win_FlashSQ = true;
        setFocus();
    }
}

void FlashSQ::keyPressEvent(QKeyEvent* event)
{
    // Every key goes to the note player; the window has no keys of its own.
    event->setAccepted(Key_Play_Module::PlayNoteON(event->text()));
}

void FlashSQ::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(kBackground));
}
