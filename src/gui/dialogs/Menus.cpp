/*
 * Keeps one window behind a QPointer, which becomes null when the window is deleted, so instance()
 * then creates another.
 */
#include "dialogs/Menus.h"

#include <QPointer>

namespace {
QPointer<Menus>& slot()
{
    static QPointer<Menus> w;
    return w;
}
} // namespace

Menus::Menus()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Menus"));
    setFixedSize(300, 300);
}

Menus* Menus::instance()
{
    if (!slot())
        slot() = new Menus;
    return slot();
}

bool Menus::exists()
{
    return !slot().isNull();
}
