#pragma once
// How the copy buffer reaches the snapshot store, which is built after the
// library: the snapshots side installs its store at start-up. Until then the
// library sees no snapshot and adds none.

#include "core/program/MH_Program.h"

namespace SnapshotAccess {

struct Store {
    // Snapshot i, shown in row i of the snapshot list; none past the last.
    ProgramRef (*at)(long long index) = nullptr;
    // Appends a copy of the program to the snapshots.
    void (*add)(const MH_Program& program) = nullptr;
};

void Install(const Store& store);
// Snapshot i, or none when there is no such snapshot or no store.
ProgramRef At(long long index);
// False when no store is installed: nothing was added.
bool Add(const MH_Program& program);

} // namespace SnapshotAccess
