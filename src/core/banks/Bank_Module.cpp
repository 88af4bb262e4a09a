#include "banks/Bank_Module.h"

#include "banks/BankLista_cont.h"
#include "banks/List_Box_Class.h"
#include "banks/PRBK_cont.h"
#include "banks/P_BANK.h"
#include "library/LIBWIN.h"
#include "library/ListBox_Prog_Class.h"

namespace Bank_Module {

void Display_Banks()
{
    // Lists that were never built have nothing to redraw.
    if (!P_BANK::exists())
        return;
    P_BANK& manager = P_BANK::instance();
    for (long long i = 0; i < 4; ++i)
        if (List_Box_Class* list = manager.PRX->BankHolder->pGrid(i))
            list->Refresh();
    manager.LIBW->PrgGrid->Refresh();
}

} // namespace Bank_Module
