#pragma once
// Whole banks: the queue of the 128 program dumps of a bank file, and the
// confirm-and-send entry points of the bank commands (the program model fills
// the queue, core/program/ZOR_Format_Programs.h).

#include <QByteArray>
#include <QList>

namespace ZOR_Format {

// The program dumps of the bank last queued, in program order.
extern QList<QByteArray> Q_BANK_Q;

// Each asks first and on Yes opens the bank transmit window.
void Z08_TRANSMIT_BANK(long long bank);
// Asks; on Yes the phantom programs on show are sent to the bank, each going
// into bank memory as its dump goes out.
void Z08_TRANSMIT_PHANTOM_BANK(long long bank);
void Z08_TRANSMIT_ALL_BANKS();

} // namespace ZOR_Format
