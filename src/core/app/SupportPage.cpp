#include "core/app/SupportPage.h"

#include "platform/Dialogs.h"
#include "platform/WebPage.h"

#include <QUrl>

namespace SupportPage {

QString DefaultAddress()
{
    return QStringLiteral("https://zor.example/zuvov");
}

QString Address()
{
    const QString chosen = qEnvironmentVariable("ZUVOV_VARNEL_SUPPORT_URL").trimmed();
    if (chosen.isEmpty())
        return DefaultAddress();
    // Only a web page: the address goes to the desktop's opener, which would
    // as readily run a local file or another scheme's handler.
    const QUrl url(chosen, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return DefaultAddress();
    return chosen;
}

void Open()
{
    const QString address = Address();
    if (!Platform::OpenWebPage(address))
        Dialogs::MsgBox(QStringLiteral("No web browser could be opened. The help page is at\n\n") + address,
                        Dialogs::IconExclamation);
}

} // namespace SupportPage
