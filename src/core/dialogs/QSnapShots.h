#pragma once
// The snapshot store: quick copies of edited programs, kept for the run.

#include "core/program/MH_Program.h"

#include <QList>

namespace QSnapShots {

// Entries 0 to SnapPrgCount - 1 are the snapshots, in the order added.
extern QList<ProgramRef> SnapPrg;
extern long long SnapPrgCount;

// Appends a new program holding a copy of the given one, and beeps.
void AddSnapShot(const MH_Program& program);

// Lets the library's copy buffer read and add snapshots; called at start-up.
void InstallInLibrary();

} // namespace QSnapShots
