#pragma once
// The close confirmation shared by the application and the editor window.

namespace Migration_Module {

// True once the user has confirmed the exit; never cleared.
extern bool QUITED;

// Asks once whether to exit and, on Yes, writes the program's state and shuts
// MIDI down. Returns true when the close is to be cancelled. After a Yes every
// later call lets the close through at once; a call made while the question is
// still open is cancelled.
bool QuitApp();

} // namespace Migration_Module
