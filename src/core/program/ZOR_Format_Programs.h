#pragma once
// Whole banks as the program model builds them: the program dumps that fill
// the queue of core/midi/ZOR_Format.h.

#include "core/midi/ZOR_Format.h"
#include "core/program/MH_Program.h"

namespace ZOR_Format {

// Appends the program dump of a program, addressed to (bank, number).
void Format_Program_Set(const MH_Program& program, long long bank, long long number);
// Queues programs 0..127 of a bank of bank memory; reset empties the queue first.
void Format_Program_Bank(long long bank, bool reset);

} // namespace ZOR_Format
