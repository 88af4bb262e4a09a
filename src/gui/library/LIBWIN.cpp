#include "library/LIBWIN.h"

#include "library/ListBox_ProgLib_Class.h"
#include "banks/ListBox_Prog_Class.h"

#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"

#include <QHBoxLayout>

LIBWIN::LIBWIN(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    PrgGrid = new ListBox_Prog_Class(this);
    LibGrid = new ListBox_ProgLib_Class(this);
    layout->addWidget(PrgGrid);
    layout->addWidget(LibGrid);
    // Records written into the bank go from the program picked in the bank list on.
    LibGrid->getCurProgram = [this] { return PrgGrid->ListIndex(); };
    // Every change the library list makes ends in showing the current category.
    connect(LibGrid, &ListBox_ProgLib_Class::ChangeCategory, this, [this] {
        if (new_sup_module::PLIB)
            LibGrid->fun_DisplayCat(new_sup_module::PLIB->Current_Cat);
    });
}
