/*
 * Has five windows install their views for the core, one static InstallView call after another.
 */
#include "setup/SetupViews.h"

#include "banks/P_BANK.h"
#include "performance/VPiano.h"
#include "sequencer/SeqEdit.h"
#include "setup/Debug.h"
#include "setup/MIDI_IO.h"

void InstallSetupViews()
{
    MIDI_IO::InstallView();
    Debug::InstallView();
    VPiano::InstallView();
    SeqEdit::InstallView();
    P_BANK::InstallView();
}
