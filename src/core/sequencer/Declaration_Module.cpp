/*
 * Gives the sequencer's two shared values their storage, both starting at 0.
 */
#include "sequencer/Declaration_Module.h"

namespace Declaration_Module {

long long GrMode = 0;
long long SeqFun_Win = 0;

} // namespace Declaration_Module
