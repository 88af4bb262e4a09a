#pragma once
// Installs the sequencer's windows as the core's SequencerToolsView.

void InstallSequencerViews();
