/*
 * Forwards snapshot calls to functions kept in one static built on first use, so Hooks() works
 * however early it is called.
 */
#include "core/library/SnapshotAccess.h"

namespace SnapshotAccess {

Installed& Hooks()
{
    static Installed installed;
    return installed;
}

ProgramRef At(long long index)
{
    return Hooks().at ? Hooks().at(index) : ProgramRef();
}

bool Add(const MH_Program& program)
{
    if (!Hooks().add)
        return false;
    Hooks().add(program);
    return true;
}

} // namespace SnapshotAccess
