/*
 * Gives the shared track and step range their storage, all starting at zero.
 */
#include "core/base/SequenceFunctionsTrack.h"

namespace Seq_Module {

long long SeqFunSeq = 0;
long long SeqFunFrom = 0;
long long SeqFunTo = 0;

} // namespace Seq_Module
