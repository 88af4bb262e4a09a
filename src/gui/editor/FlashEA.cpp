#include "editor/FlashEA.h"

#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "editor/ZoomPlacement.h"
#include "editor/ProgramPanelDesign.h"
#include "params/ModuleNew.h"
#include "performance/Key_Play_Module.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

FlashEA*& slot()
{
    static FlashEA* window = nullptr;
    return window;
}

constexpr QRgb kBackground = 0x00002F;

} // namespace

FlashEA& FlashEA::instance()
{
    if (!slot())
        slot() = new FlashEA;
    return *slot();
}

bool FlashEA::exists()
{
    return slot() != nullptr;
}

// A frameless tool window whose transient parent is the editor: it stays
// above the editor and goes with it.
FlashEA::FlashEA()
    : QWidget(&EditX::instance(), Qt::Tool | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("---"));
    setMinimumSize(64, 64);
    resize(777, 433);
    EA = new EditACon(this, EditACon::Controls::Own);
    EA->move(0, 0);
}

void FlashEA::ShowMe(long long section)
{
    const ProgramPanelDesign::Section* s = ProgramPanelDesign::SectionOf(section);
    if (!s)
        return;
    setWindowTitle(QString::fromLatin1(ProgramPanelDesign::SectionTitle(section, ModuleNew::ZUVOV_MODEL)));
    EA->move(-s->regionLeft, -s->regionTop);
    setFixedSize(s->regionWidth, s->regionHeight);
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

void FlashEA::reDraw(bool)
{
    update();
    EA->update();
}

void FlashEA::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Set when shown, not only when activated: a window manager may refuse
    // to activate it, and its panel must follow every change all the same.
    ModuleNew::Win_FlashEA = true;
}

void FlashEA::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    ModuleNew::Win_FlashEA = false;
}

void FlashEA::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        ModuleNew::Win_FlashEA = true;
        setFocus();
    }
}

void FlashEA::keyPressEvent(QKeyEvent* event)
{
    // Every key goes to the note player; the window has no keys of its own.
    event->setAccepted(Key_Play_Module::PlayNoteON(event->text()));
}

void FlashEA::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(kBackground));
}
