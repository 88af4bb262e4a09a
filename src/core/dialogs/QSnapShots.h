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

// The snapshot list, once open, shows each added snapshot at once: it is
// handed the new snapshot's index. An empty function stops that.
void InstallList(std::function<void(long long index)> added);

// Lets the library's copy buffer read and add snapshots; called at start-up.
void InstallInLibrary();
// Lets the editor's "add snapshot" item add the edit buffer; called at start-up.
void InstallInEditor();

} // namespace QSnapShots
