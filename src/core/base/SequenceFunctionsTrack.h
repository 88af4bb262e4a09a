#pragma once
// The track the sequence functions work on, and its range of steps: the
// editor's Functions buttons choose the track, the functions window and the
// sequencer's routines read it.

namespace Seq_Module {

// The track the functions window works on (0-3) and its range of steps,
// first (0-14) and last (1-15); they outlive the window.
extern long long SeqFunSeq;
extern long long SeqFunFrom;
extern long long SeqFunTo;

} // namespace Seq_Module
