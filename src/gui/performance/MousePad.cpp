/*
 * Keeps a single pad window behind g_window: instance() creates it, loads the stored pad record
 * into PadC and shows it, and the destructor clears the pointer. Later calls return the window as
 * it is, even hidden, so a caller that wants it visible must show it. Typed text goes to
 * Key_Play_Module first and to Qt's default handling only if that returns false.
 */
#include "performance/MousePad.h"

#include "core/app/New_Fun_Module.h"
#include "core/performance/Key_Play_Module.h"
#include "core/performance/PadFile.h"
#include "performance/PadControl.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {
MousePad* g_window = nullptr;
} // namespace

MousePad& MousePad::instance()
{
    if (!g_window) {
        g_window = new MousePad;
        g_window->Event_Open();
        g_window->show();
    }
    return *g_window;
}

bool MousePad::exists()
{
    return g_window != nullptr;
}

MousePad::~MousePad()
{
    if (g_window == this)
        g_window = nullptr;
}

MousePad::MousePad()
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QStringLiteral("X-Y Pad"));
    setFixedSize(212, 372);
    setFocusPolicy(Qt::StrongFocus);
    PadC = new PadControl(this);
    PadC->setGeometry(15, 11, PadControl::WIDTH, PadControl::HEIGHT);
}

void MousePad::Event_Open()
{
    New_Fun_Module::MousePad_ON = true;
    // With no record read, the pad stays on preset 0, which the PadControl constructor set.
    if (File_Load_Pad())
        PadC->LoadPad(GF_PADSET);
}

bool MousePad::File_Load_Pad()
{
    const std::optional<QByteArray> block = PadFile::File_Load_Pad();
    if (!block)
        return false;
    GF_PADSET = *block;
    return true;
}

void MousePad::File_Save_Pad()
{
    GF_PADSET = PadC->SavePad();
    PadFile::File_Save_Pad(GF_PADSET);
}

void MousePad::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(QRgb(0x292929)));
}

void MousePad::closeEvent(QCloseEvent* event)
{
    // Ignoring the event stops Qt from closing the window; hiding it instead keeps the pad and its
    // current preset alive.
    event->ignore();
    hide();
}

void MousePad::keyPressEvent(QKeyEvent* event)
{
    if (Key_Play_Module::PlayNoteON(event->text()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void MousePad::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Typed keys reach the window itself.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
}
