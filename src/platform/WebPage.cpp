#include "platform/WebPage.h"

#include <QDesktopServices>
#include <QUrl>

namespace Platform {

namespace {
std::function<void(const QString&)>& handler()
{
    static std::function<void(const QString&)> h;
    return h;
}
} // namespace

void OpenWebPage(const QString& address)
{
    if (handler()) {
        handler()(address);
        return;
    }
    QDesktopServices::openUrl(QUrl(address));
}

void setWebPageHandler(std::function<void(const QString&)> h)
{
    handler() = std::move(h);
}

} // namespace Platform
