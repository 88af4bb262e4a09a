#include "platform/PopupMenus.h"

#include <QMenu>

namespace PopupMenus {

namespace {
std::function<QAction*(QMenu&, const QPoint&)>& handler()
{
    static std::function<QAction*(QMenu&, const QPoint&)> h;
    return h;
}
} // namespace

QAction* exec(QMenu& menu, const QPoint& screenPosition)
{
    if (handler())
        return handler()(menu, screenPosition);
    return menu.exec(screenPosition);
}

void setHandler(std::function<QAction*(QMenu&, const QPoint&)> h)
{
    handler() = std::move(h);
}

} // namespace PopupMenus
