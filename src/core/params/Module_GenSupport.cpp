/*
 * Holds the descriptor table, whose slots are null until Construct_MH fills them.
 */
#include "core/params/Module_GenSupport.h"

namespace Module_GenSupport {

std::array<std::unique_ptr<KelVirCont>, PARAMETER_COUNT + 1> ParV;
unsigned long long TableVersion = 0;

} // namespace Module_GenSupport
