#include "core/dialogs/QSnapShots.h"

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

} // namespace QSnapShots
