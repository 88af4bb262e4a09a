#pragma once
// The parameter descriptors of the program block, one per parameter index.

#include "core/params/KelVirCont.h"

#include <array>
#include <memory>

namespace Module_GenSupport {

constexpr int PARAMETER_COUNT = 200; // parameter indices 0-199

// Slots 0-199 hold one descriptor each from start-up on, for the whole run;
// slot 200 stays empty. The slot is the descriptor's parameter index.
extern std::array<std::unique_ptr<KelVirCont>, PARAMETER_COUNT + 1> ParV;
// Counts the times the descriptors were made anew, so that a panel keeping
// copies of its own can tell that they no longer match.
extern unsigned long long TableVersion;

} // namespace Module_GenSupport
