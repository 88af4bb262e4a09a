#pragma once
// Whole banks: the 128 program dumps of a bank file, and the confirm-and-send
// entry points of the bank commands.

#include <QByteArray>
#include <QList>

class MH_Program;

namespace ZOR_Format {

// The program dumps of the bank last queued, in program order.
extern QList<QByteArray> Q_BANK_Q;

// Appends the program dump of a program, addressed to (bank, number).
void Format_Program_Set(const MH_Program& program, long long bank, long long number);
// Queues programs 0..127 of a bank of bank memory; reset empties the queue first.
void Format_Program_Bank(long long bank, bool reset);

// Each asks first and on Yes opens the bank transmit window.
void Z08_TRANSMIT_BANK(long long bank);
// Asks; on Yes the phantom programs on show are sent to the bank, each going
// into bank memory as its dump goes out.
void Z08_TRANSMIT_PHANTOM_BANK(long long bank);
void Z08_TRANSMIT_ALL_BANKS();

} // namespace ZOR_Format
