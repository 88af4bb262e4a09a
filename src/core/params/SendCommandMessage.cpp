// The editor's command dispatcher.

#include "params/ModuleNew.h"
#include "sequencer/SequencerCommands.h"

namespace ModuleNew {

void SendCommandMessage(long long, long long command, long long, long long value)
{
    switch (command) {
    case 600: // "Adj Osc 1+2"
        SYNCosc = value != 0;
        break;
    case 601: // "Adj  All Env"
        SYNCenv = value != 0;
        break;
    default:
        // The sequencer panel's Functions, Reset and Edit buttons.
        Seq_Module::SequencerCommand(command);
        break;
    }
}

} // namespace ModuleNew
