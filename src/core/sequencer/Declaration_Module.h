#pragma once
// The module globals of the sequencer panel and its functions window.

namespace Declaration_Module {

// The pen mode chosen last in the sequencer panel's pop-up: 0 "Sliders", 1 "Pen".
extern long long GrMode;
// 1 from the sequence functions window's activation to its close, else 0.
extern long long SeqFun_Win;

} // namespace Declaration_Module
