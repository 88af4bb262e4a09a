#include "globals/GlbKB.h"

#include "globals/PGlobals_Module.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPointer>

namespace {
QPointer<GlbKB>& slot()
{
    static QPointer<GlbKB> window;
    return window;
}
} // namespace

GlbKB& GlbKB::instance()
{
    if (!slot())
        slot() = new GlbKB;
    return *slot();
}

bool GlbKB::exists()
{
    return !slot().isNull();
}

GlbKB::GlbKB()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Global Settings"));
    setModal(true);
}

void GlbKB::ShowMe()
{
    show();
    raise();
    activateWindow();
}

bool GlbKB::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        PGlobals_Module::RequestDump();
    return handled;
}

void GlbKB::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    PGlobals_Module::WindowOpened();
}

void GlbKB::closeEvent(QCloseEvent* event)
{
    PGlobals_Module::WindowClosed();
    QDialog::closeEvent(event);
}
