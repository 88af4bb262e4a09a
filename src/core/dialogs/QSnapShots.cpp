#include "core/dialogs/QSnapShots.h"

#include "core/library/SnapshotAccess.h"
#include "platform/Beep.h"

namespace QSnapShots {

QList<ProgramRef> SnapPrg;
long long SnapPrgCount = 0;

void AddSnapShot(const MH_Program& program)
{
    SnapPrg.resize(SnapPrgCount + 1);
    auto copy = std::make_shared<MH_Program>();
    copy->CopyFrom(program);
    SnapPrg[SnapPrgCount] = copy;
    ++SnapPrgCount;
    Platform::Beep();
}

void InstallInLibrary()
{
    SnapshotAccess::Install({
        [](long long index) {
            return index >= 0 && index < SnapPrgCount && index < SnapPrg.size() ? SnapPrg.at(index) : ProgramRef();
        },
        &AddSnapShot,
    });
}

} // namespace QSnapShots
