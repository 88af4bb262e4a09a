#include "banks/BankViews.h"

#include "banks/WinPrgSend.h"

namespace BankViews {

void Install()
{
    WinPrgSend::InstallView();
}

} // namespace BankViews
