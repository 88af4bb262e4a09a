/*
 * Keeps snapshots in a list whose length and separate count move together, and reports each
 * addition through an optional hook.
 */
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
    // Stored and counted before the hook runs, so the index handed over can already be read
    // through At.
    SnapPrg[SnapPrgCount] = copy;
    ++SnapPrgCount;
    if (Hooks().ListAdded)
        Hooks().ListAdded(SnapPrgCount - 1);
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

Installed& Hooks()
{
    static Installed installed;
    return installed;
}

} // namespace QSnapShots
