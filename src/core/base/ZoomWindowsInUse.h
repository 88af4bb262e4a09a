#pragma once
// Whether the floating section window or the floating sequencer window is the
// one in use: every change that would update one reads it anew, the program
// model's display among them.

namespace ModuleNew {

// Set (1) while the floating section window, or the floating sequencer
// window, is the one in use; read anew by every change that would update it.
extern bool Win_FlashEA;
extern bool Win_FlashSQ;

} // namespace ModuleNew
