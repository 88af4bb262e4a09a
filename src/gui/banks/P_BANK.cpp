#include "banks/P_BANK.h"

#include "banks/BankLista_cont.h"
#include "banks/List_Box_Class.h"
#include "banks/PRBK_cont.h"
#include "banks/writesnd.h"
#include "controls/OnLineClass.h"
#include "core/base/BankManagerView.h"
#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"
#include "core/midi/Program_Module.h"
#include "library/LIBWIN.h"
#include "library/ListBox_ProgLib_Class.h"
#include "banks/ListBox_Prog_Class.h"

#include <QVBoxLayout>

namespace {
P_BANK* g_window = nullptr;
} // namespace

P_BANK& P_BANK::instance()
{
    if (!g_window)
        g_window = new P_BANK;
    return *g_window;
}

bool P_BANK::exists()
{
    return g_window != nullptr;
}

namespace {

// Forwards to the bank manager's single instance and to the program-write dialog's.
class BankManagerWindowView final : public BankManagerView {
public:
    void SelectProgram(long long bank, long long program) override
    {
        P_BANK& manager = P_BANK::instance();
        for (long long i = 0; i <= Program_Module::BankCount(); ++i)
            if (i != bank)
                manager.PRX->BankHolder->pGrid(i)->setListindex(-1);
        if (List_Box_Class* list = manager.PRX->BankHolder->pGrid(bank))
            list->setListindex(program);
        manager.LIBW->PrgGrid->set_ListIndex(program);
    }

    void RefreshBanks() override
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

    void RefreshLibrary() override
    {
        if (new_sup_module::PLIB)
            P_BANK::instance().LIBW->LibGrid->fun_DisplayCat(new_sup_module::PLIB->Current_Cat);
    }

    void ShowWriteDialog() override { writesnd::instance().ShowMe(); }
};

} // namespace

void P_BANK::InstallView()
{
    static BankManagerWindowView view;
    BankManagerView::Install(&view);
}

P_BANK::P_BANK()
{
    setWindowTitle(QStringLiteral("Bank Manager"));
    auto* layout = new QVBoxLayout(this);
    STAT_OnLine = new OnLineClass(this);
    PRX = new PRBK_cont(this);
    LIBW = new LIBWIN(this);
    layout->addWidget(STAT_OnLine);
    layout->addWidget(PRX);
    layout->addWidget(LIBW);
}

void P_BANK::showBank()
{
    mVIEW_TYPE = VIEW_TYPE;
    VIEW_TYPE = 0;
    ResizeMe();
}

void P_BANK::showLib()
{
    mVIEW_TYPE = VIEW_TYPE;
    VIEW_TYPE = 1;
    ResizeMe();
}

void P_BANK::showPhan()
{
    mVIEW_TYPE = VIEW_TYPE;
    VIEW_TYPE = 2;
    ResizeMe();
}

void P_BANK::ResizeMe()
{
    bool banks = false;
    bool library = false;
    switch (VIEW_TYPE) {
    case 0:
        banks = true;
        break;
    case 1:
        library = true;
        break;
    case 2:
        banks = mVIEW_TYPE == 0;
        library = mVIEW_TYPE == 1;
        break;
    default:
        return;
    }
    PRX->setVisible(banks);
    LIBW->setVisible(library);
}

void P_BANK::showEvent(QShowEvent* event)
{
    new_sup_module::BANK_WIN = true;
    QWidget::showEvent(event);
}

void P_BANK::closeEvent(QCloseEvent* event)
{
    new_sup_module::BANK_WIN = false;
    QWidget::closeEvent(event);
}
