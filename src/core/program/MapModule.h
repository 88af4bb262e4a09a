#pragma once
// The map from a received NRPN number to the program-block index of its parameter.

#include <array>

namespace MapModule {

// Indexed by NRPN number 0..300; entries 0..116 are read. An NRPN the model has
// no parameter for reads -1, so the dispatcher can drop it.
extern std::array<long long, 301> PAMP;

// Fill the table for the Desktop, respectively the Keyboard and x4.
void ZuvPamDK();
void ZuvPamKB();

} // namespace MapModule
