#include "performance/MousePad.h"

#include "core/app/New_Fun_Module.h"
#include "core/performance/Key_Play_Module.h"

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

MousePad::MousePad()
    : QWidget(nullptr, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QStringLiteral("X-Y Pad"));
    setFixedSize(212, 372);
}

void MousePad::Event_Open()
{
    New_Fun_Module::MousePad_ON = true;
}

void MousePad::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(QRgb(0x292929)));
}

void MousePad::closeEvent(QCloseEvent* event)
{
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
