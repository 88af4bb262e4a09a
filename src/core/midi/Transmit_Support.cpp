#include "midi/Transmit_Support.h"

#include "editor/EditX.h"
#include "midi/ZOR_MIDI_Module.h"

#include <QTimer>

namespace Transmit_Support {

bool WRITE_ADD_toLIB = false;
bool WRITE_ADD_toPHAN = false;
bool WRITE_ADD_toWRITE = false;
bool WRITE_ADD_toCOPY = false;

namespace {
void request(bool& flag)
{
    flag = true;
    ZOR_MIDI_Module::Dump_Request(ZOR_MIDI_Module::REQ_EDIT_BUFFER, 0, 0);
    EditX::instance().TimerED->start();
}
} // namespace

void req_DUMP_toLIB()
{
    request(WRITE_ADD_toLIB);
}

void req_DUMP_toPHAN()
{
    request(WRITE_ADD_toPHAN);
}

void req_DUMP_toWRITE()
{
    request(WRITE_ADD_toWRITE);
}

void req_DUMP_toCOPY()
{
    request(WRITE_ADD_toCOPY);
}

} // namespace Transmit_Support
