#include "core/library/SnapshotAccess.h"

namespace SnapshotAccess {

namespace {
Store installed;
} // namespace

void Install(const Store& store)
{
    installed = store;
}

ProgramRef At(long long index)
{
    return installed.at ? installed.at(index) : ProgramRef();
}

bool Add(const MH_Program& program)
{
    if (!installed.add)
        return false;
    installed.add(program);
    return true;
}

} // namespace SnapshotAccess
