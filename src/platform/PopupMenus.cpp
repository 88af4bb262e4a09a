/*
 * Builds menu models and passes them to the one installed handler, whose answer becomes the result
 * of exec.
 */
#include "platform/PopupMenus.h"

namespace PopupMenus {

namespace {
Handler& handler()
{
    static Handler h;
    return h;
}
} // namespace

void Menu::addItem(const QString& text, long long tag, bool checked)
{
    entries_.push_back(Entry{text, tag, nullptr, checked});
}

Menu& Menu::addSubMenu(const QString& title)
{
    entries_.push_back(Entry{title, 0, std::make_unique<Menu>()});
    // The sub-menu has its own heap allocation, so this reference survives when entries_ grows and
    // moves its elements.
    return *entries_.back().subMenu;
}

const Menu::Entry* exec(const Menu& menu, const QPoint& screenPosition)
{
    if (handler())
        return handler()(menu, screenPosition);
    return nullptr;
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace PopupMenus
