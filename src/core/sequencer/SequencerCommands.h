#pragma once
// The sequencer panel's own command codes, which its buttons hand to the
// editor's command dispatcher (ModuleNew::SendCommandMessage):
//   300-303 "Functions" of track 1-4: the sequence functions window on that track;
//   400-403 "Reset": ModuleNew::ResetTrack on that track;
//   500-503 "Edit": the step editor on that track.

namespace Seq_Module {

constexpr long long COMMAND_FUNCTIONS = 300;
constexpr long long COMMAND_RESET = 400;
constexpr long long COMMAND_EDIT = 500;

// Carries out a sequencer command; false for any other code.
bool SequencerCommand(long long command);

} // namespace Seq_Module

namespace ModuleNew {

// Track 0-3: when any of its steps in the edit buffer is above 0 all 16
// become 0, otherwise each becomes its highest value; each step is stored,
// shown, written and sent, and the editor's sequencer panel is repainted once.
// Another track changes nothing.
void ResetTrack(long long track);

} // namespace ModuleNew
