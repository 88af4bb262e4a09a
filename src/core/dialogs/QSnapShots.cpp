#include "core/dialogs/QSnapShots.h"

#include "core/editor/ModPop.h"
#include "core/library/SnapshotAccess.h"
#include "platform/Beep.h"

namespace QSnapShots {

QList<ProgramRef> SnapPrg;
long long SnapPrgCount = 0;

namespace {
std::function<void(long long)> g_list;
} // namespace

void AddSnapShot(const MH_Program& program)
{
    SnapPrg.resize(SnapPrgCount + 1);
    auto copy = std::make_shared<MH_Program>();
    copy->CopyFrom(program);
    SnapPrg[SnapPrgCount] = copy;
    ++SnapPrgCount;
    if (g_list)
        g_list(SnapPrgCount - 1);
    Platform::Beep();
}

ProgramRef At(long long index)
{
    return index >= 0 && index < SnapPrgCount && index < SnapPrg.size() ? SnapPrg.at(index) : ProgramRef();
}

void Clear()
{
    SnapPrgCount = 0;
    SnapPrg.clear();
}

void InstallList(std::function<void(long long index)> added)
{
    g_list = std::move(added);
}

void InstallInLibrary()
{
    SnapshotAccess::Install({&At, &AddSnapShot});
}

void InstallInEditor()
{
    ModPop::InstallSnapshots(&AddSnapShot);
}

} // namespace QSnapShots
