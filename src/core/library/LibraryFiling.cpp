#include "core/library/LibraryFiling.h"

#include "core/library/Library_Class.h"
#include "core/library/new_sup_module.h"

namespace LibraryFiling {

bool Add_Program(const MH_Program::Block& block, long long category)
{
    auto& library = new_sup_module::PLIB;
    if (!library || !block || block->size() != MH_Program::BLOCK_SIZE)
        return false;
    // A category byte from outside the library's 32 goes to "- Not Assigned -".
    if (category < 0 || category >= Library_Class::CATEGORY_COUNT)
        category = 0;
    library->AddItem(*block, category);
    library->Current_Cat = category;
    return true;
}

} // namespace LibraryFiling
