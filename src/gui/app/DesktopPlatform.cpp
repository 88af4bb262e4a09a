/*
 * Hands the platform layer its Qt Widgets side, passing over ownership of the dialog backend, and
 * starts the key tracking as the last step.
 */
#include "app/DesktopPlatform.h"

#include "dialogs/QtDialogs.h"
#include "dialogs/QtPopupMenus.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "platform/KeyState.h"
#include "platform/PopupMenus.h"

#include <QApplication>

void InstallDesktopPlatform()
{
    Dialogs::setBackend(std::make_unique<QtDialogs>());
    PopupMenus::setHandler(&QtPopupMenus::Exec);
    Platform::setBeepHandler([] { QApplication::beep(); });
    Platform::StartKeyTracking();
}
