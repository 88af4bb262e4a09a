#include "core/banks/Bank_Module.h"

#include "core/base/BankManagerView.h"

namespace Bank_Module {

void Display_Banks()
{
    if (BankManagerView* manager = BankManagerView::Installed())
        manager->RefreshBanks();
}

} // namespace Bank_Module
