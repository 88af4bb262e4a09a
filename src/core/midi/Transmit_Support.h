#pragma once
// Where a requested edit buffer goes when it arrives: each request for a
// destination sets its flag, and the edit-buffer dump handler serves and
// clears it.

namespace Transmit_Support {

extern bool WRITE_ADD_toLIB;
extern bool WRITE_ADD_toPHAN;
extern bool WRITE_ADD_toWRITE;
extern bool WRITE_ADD_toCOPY;

// Each sets its flag, requests the edit buffer and starts the editor's reply watchdog.
void req_DUMP_toLIB();
void req_DUMP_toPHAN();
void req_DUMP_toWRITE();
void req_DUMP_toCOPY();

} // namespace Transmit_Support
