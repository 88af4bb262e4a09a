#include "library/LIBWIN.h"

#include "library/ListBox_ProgLib_Class.h"
#include "library/ListBox_Prog_Class.h"

#include <QHBoxLayout>

LIBWIN::LIBWIN(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    PrgGrid = new ListBox_Prog_Class(this);
    LibGrid = new ListBox_ProgLib_Class(this);
    layout->addWidget(PrgGrid);
    layout->addWidget(LibGrid);
}
