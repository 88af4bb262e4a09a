#pragma once
// How the copy buffer reaches the snapshot store, which is built after the
// library: the snapshots' members, set in Startup::ConnectSubsystems. Until
// then the library sees no snapshot and adds none.

#include "core/program/MH_Program.h"

#include <functional>

namespace SnapshotAccess {

struct Installed {
    // Snapshot i, shown in row i of the snapshot list; none past the last.
    std::function<ProgramRef(long long index)> at;
    // Appends a copy of the program to the snapshots.
    std::function<void(const MH_Program& program)> add;

    // Every member, for the roots' check that none is left unset.
    template <class F>
    void Members(F&& f) const
    {
        f("at", at);
        f("add", add);
    }
};

// What the snapshots installed.
Installed& Hooks();
// Snapshot i, or none when there is no such snapshot or no store.
ProgramRef At(long long index);
// False when no store is installed: nothing was added.
bool Add(const MH_Program& program);

} // namespace SnapshotAccess
