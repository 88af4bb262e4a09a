/*
 * Carries a change of view mode from the core to the bank manager, if there is one: the bank
 * lists, the category list and the library grids get their row heights, then the installed manager
 * view refreshes its library.
 */
#include "banks/BankViews.h"

#include "banks/BankLista_cont.h"
#include "banks/CatBankCont.h"
#include "banks/List_Box_Class.h"
#include "banks/ListBox_Prog_Class.h"
#include "banks/PRBK_cont.h"
#include "banks/P_BANK.h"
#include "core/banks/NewLibrary_Module1.h"
#include "core/base/BankListsView.h"
#include "core/base/BankManagerView.h"
#include "core/base/CurrentProgram.h"
#include "library/LIBWIN.h"
#include "library/ListBox_ProgLib_Class.h"

namespace BankViews {

namespace {

class ListsView final : public BankListsView {
public:
    void ChangeView(long long mode) override
    {
        if (!P_BANK::exists())
            return;
        P_BANK& manager = P_BANK::instance();
        // BankCount() is itself a valid index, hence the <=: a value of 3 visits banks 0 to 3.
        for (long long i = 0; i <= Program_Module::BankCount(); ++i)
            if (List_Box_Class* list = manager.PRX->BankHolder->pGrid(i))
                list->Change_View(mode);
        manager.PRX->CatBank->PrCat->Change_View(mode);
        // The grids take RowsHeight as it stands, not a height derived from mode, so it has to be
        // set before this call.
        manager.LIBW->PrgGrid->SetDefaultRowHeight(NewLibrary_Module1::RowsHeight);
        manager.LIBW->LibGrid->SetDefaultRowHeight(NewLibrary_Module1::RowsHeight);
        if (BankManagerView* view = BankManagerView::Installed())
            view->RefreshLibrary();
    }
};

} // namespace

BankListsView& Lists()
{
    static ListsView lists;
    return lists;
}

} // namespace BankViews
