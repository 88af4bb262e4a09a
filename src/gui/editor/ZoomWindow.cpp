#include "editor/ZoomWindow.h"

#include "core/performance/Key_Play_Module.h"
#include "editor/EditX.h"
#include "editor/ZoomPlacement.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr QRgb kBackground = 0x00002F;

} // namespace

// A frameless tool window whose transient parent is the editor: it stays
// above the editor and goes with it.
ZoomWindow::ZoomWindow(bool& shownFlag)
    : QWidget(&EditX::instance(), Qt::Tool | Qt::FramelessWindowHint), shown_(shownFlag)
{
    setWindowTitle(QStringLiteral("---"));
    setMinimumSize(64, 64);
    resize(777, 433);
}

void ZoomWindow::showPart(const QString& title, QWidget& panel, QPoint panelAt, QSize size)
{
    setWindowTitle(title);
    panel.move(panelAt);
    setFixedSize(size);
    if (!placed_) {
        // The first showing opens beside the pointer that asked for it, kept
        // on the screen; from then on the window stays where the user puts it.
        placed_ = true;
        move(ZoomPlacement::BesidePointer(this->size()));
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

void ZoomWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Set when shown, not only when activated: a window manager may refuse
    // to activate it, and its panel must follow every change all the same.
    shown_ = true;
}

void ZoomWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    shown_ = false;
}

void ZoomWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        shown_ = true;
        setFocus();
    }
}

void ZoomWindow::keyPressEvent(QKeyEvent* event)
{
    // Every key goes to the note player; the window has no keys of its own.
    event->setAccepted(Key_Play_Module::PlayNoteON(event->text()));
}

void ZoomWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(kBackground));
}
