#pragma once
// Where a requested edit buffer goes when it arrives: each request for a
// destination sets its flag, and the edit-buffer dump handler serves and
// clears it. A reply watchdog gives up on the flags that no answer served.

class QTimer;

namespace Transmit_Support {

extern bool WRITE_ADD_toLIB;
extern bool WRITE_ADD_toPHAN;
extern bool WRITE_ADD_toWRITE;
extern bool WRITE_ADD_toCOPY;

// Each sets its flag, requests the edit buffer and starts the reply watchdog.
void req_DUMP_toLIB();
void req_DUMP_toPHAN();
void req_DUMP_toWRITE();
void req_DUMP_toCOPY();

// The reply watchdog: 1000 ms, single shot, created on first reference.
// Started again by every request; it fires once, 1000 ms after the last.
QTimer* TimerED();
// A flag still set means no answer came: "Check connection." once for the
// library, phantom and copy requests and once more for a write request,
// which also opens the program-write dialog; then every flag is cleared.
void TimerED_Action();

} // namespace Transmit_Support
