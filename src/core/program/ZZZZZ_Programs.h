#pragma once
// Building, sending and taking in whole programs: the program model's part of
// the message routines (the question box and whole files are in
// core/midi/ZZZZZ.h).

#include "core/midi/ZZZZZ.h"
#include "core/program/MH_Program.h"

#include <QByteArray>

#include <functional>

namespace ZZZZZ {

// The 300-byte program dump of a program, addressed to a bank slot.
QByteArray Format_MH_Program(const MH_Program& program, long long bank, long long number);
// The 298-byte edit-buffer dump of a program.
QByteArray Format_MH_Program_Edit(const MH_Program& program);
// Writes the program to the instrument's slot; once its dump has gone out,
// bank memory takes a copy of it (as it was at the call) and the bank lists
// show it. A dump that reached no instrument stores nothing, and the user is
// told (once for the writes that failed together).
void Send_Write_Program(const MH_Program& program, long long bank, long long number);
// The same, for a transfer that tells the user itself: settled gets whether
// the dump went out, after the slot took the program if it did; nothing is
// told.
void Send_Write_Program(const MH_Program& program, long long bank, long long number,
                        std::function<void(bool wentOut)> settled);
// Tells the user that a program write reached no instrument: once for every
// write that fails before the event loop's next turn.
void TellNotWritten();
// Makes the program the edit buffer here and on the instrument.
void Send_Edit_Program(const MH_Program& program, bool display);
// Puts a new program holding a copy of the block into a bank-memory slot.
void PUSHpr(const MH_Program& program, long long bank, long long number);
// A received edit-buffer dump becomes the edit buffer and is shown: installed
// into MIDI at start-up.
void InstallInMidi();

} // namespace ZZZZZ
