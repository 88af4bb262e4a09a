#include "library/ListBox_ProgLib_Class.h"

#include "core/library/LibraryFiling.h"

ListBox_ProgLib_Class::ListBox_ProgLib_Class(QWidget* parent) : QWidget(parent)
{
}

void ListBox_ProgLib_Class::fun_Add_Program(const MH_Program::Block& block, long long category)
{
    if (LibraryFiling::Add_Program(block, category))
        update();
}
