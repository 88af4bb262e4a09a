#include "core/program/Declarations.h"

#include "core/program/Declaration_Module.h"
#include "core/program/MH_Program.h"

namespace Declarations {

void LoadLabels()
{
    LoadMinsMaxs();
}

void LoadMinsMaxs()
{
    // Track 1's steps reach 127, those of tracks 2-4 stop at 126.
    constexpr int FIRST = MH_Program::SEQUENCE_OFFSET;
    for (int i = FIRST; i < FIRST + 16; ++i)
        Declaration_Module::sp_max[i] = 127;
    for (int i = FIRST + 16; i < FIRST + 4 * 16; ++i)
        Declaration_Module::sp_max[i] = 126;
}

} // namespace Declarations
