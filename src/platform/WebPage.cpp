/*
 * Passes an address to the installed handler if there is one, otherwise to the desktop services,
 * and returns the answer it gets from there.
 */
#include "platform/WebPage.h"

#include <QDesktopServices>
#include <QUrl>

namespace Platform {

namespace {
std::function<bool(const QString&)>& handler()
{
    static std::function<bool(const QString&)> h;
    return h;
}
} // namespace

bool OpenWebPage(const QString& address)
{
    if (handler())
        return handler()(address);
    return QDesktopServices::openUrl(QUrl(address));
}

void setWebPageHandler(std::function<bool(const QString&)> h)
{
    handler() = std::move(h);
}

} // namespace Platform
