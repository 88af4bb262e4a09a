#pragma once
// The start-up loader of the parameter tables. The system keeps no table of
// parameter names, groups, minima or controller names: what is loaded here is
// the part of the maximum table that no parameter descriptor provides.

namespace Declarations {

// Runs once at start-up, before the editor's parameter table is built (which
// then writes the maxima of the sound parameters, entries 0-110).
void LoadLabels();
// The maxima of the 64 sequencer steps: 127 on track 1, 126 on tracks 2-4.
void LoadMinsMaxs();

} // namespace Declarations
