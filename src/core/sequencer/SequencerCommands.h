#pragma once
// The sequencer panel's "Reset" buttons (commands 400-403 of the editor's
// command dispatcher, ModuleNew::SendCommandMessage).

namespace ModuleNew {

// Track 0-3: when any of its steps in the edit buffer is above 0 all 16
// become 0, otherwise each becomes its highest value; each step is stored,
// shown, written and sent, and the editor's sequencer panel is repainted once.
// Another track changes nothing.
void ResetTrack(long long track);

} // namespace ModuleNew
