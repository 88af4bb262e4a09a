#pragma once
// Connects the windows that the MIDI side of the core shows things in: the
// MIDI setup window, the MIDI monitor, the virtual piano, the step editor, and the bank manager
// with the program-write dialog.

void InstallSetupViews();
