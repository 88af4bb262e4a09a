#pragma once
// The snapshot store: quick copies of edited programs, kept for the run.

#include "core/program/MH_Program.h"

#include <QList>
#include <functional>

namespace QSnapShots {

// Entries 0 to SnapPrgCount - 1 are the snapshots, in the order added.
extern QList<ProgramRef> SnapPrg;
extern long long SnapPrgCount;

// Appends a new program holding a copy of the given one, tells the snapshot
// list (once it has opened) and beeps.
void AddSnapShot(const MH_Program& program);
// Snapshot i, or none past the last.
ProgramRef At(long long index);
// Forgets every snapshot; the next one added is number 1 again.
void Clear();

// What the snapshot store reaches of the windows, set in GuiViews::InstallAll.
struct Installed {
    // The snapshot list, once open, shows each added snapshot at once: it is
    // handed the new snapshot's index.
    std::function<void(long long index)> ListAdded;

    // Every member, for the roots' check that none is left unset.
    template <class F>
    void Members(F&& f) const
    {
        f("ListAdded", ListAdded);
    }
};
Installed& Hooks();

} // namespace QSnapShots
