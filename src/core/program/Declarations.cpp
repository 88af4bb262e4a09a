#include "core/program/Declarations.h"

#include "core/program/Declaration_Module.h"

namespace Declarations {

void LoadLabels()
{
    LoadMinsMaxs();
}

void LoadMinsMaxs()
{
    for (int i = 120; i <= 135; ++i)
        Declaration_Module::sp_max[i] = 127;
    for (int i = 136; i <= 183; ++i)
        Declaration_Module::sp_max[i] = 126;
}

} // namespace Declarations
