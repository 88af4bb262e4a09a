// The editor's command dispatcher.

#include "params/ModuleNew.h"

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
        break;
    }
}

} // namespace ModuleNew
