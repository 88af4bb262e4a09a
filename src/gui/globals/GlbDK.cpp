#include "globals/GlbDK.h"

#include "globals/PGlobals_Module.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPointer>

namespace {
QPointer<GlbDK>& slot()
{
    static QPointer<GlbDK> window;
    return window;
}
} // namespace

GlbDK& GlbDK::instance()
{
    if (!slot())
        slot() = new GlbDK;
    return *slot();
}

bool GlbDK::exists()
{
    return !slot().isNull();
}

GlbDK::GlbDK()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Global Settings"));
    setModal(true);
}

void GlbDK::ShowMe()
{
    show();
    raise();
    activateWindow();
}

bool GlbDK::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        PGlobals_Module::RequestDump();
    return handled;
}

void GlbDK::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    PGlobals_Module::WindowOpened();
}

void GlbDK::closeEvent(QCloseEvent* event)
{
    PGlobals_Module::WindowClosed();
    QDialog::closeEvent(event);
}
