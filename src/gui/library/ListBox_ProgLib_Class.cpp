#include "library/ListBox_ProgLib_Class.h"

#include "library/Library_Class.h"
#include "library/new_sup_module.h"

ListBox_ProgLib_Class::ListBox_ProgLib_Class(QWidget* parent) : QWidget(parent)
{
}

void ListBox_ProgLib_Class::fun_Add_Program(const MH_Program::Block& block, long long category)
{
    Library_Class* library = new_sup_module::PLIB.get();
    if (!library || !block || block->size() != MH_Program::BLOCK_SIZE)
        return;
    // A category byte from outside the library's 32 goes to "- Not Assigned -".
    if (category < 0 || category >= Library_Class::CATEGORY_COUNT)
        category = 0;
    library->AddItem(*block, category);
    library->Current_Cat = category;
    update();
}
