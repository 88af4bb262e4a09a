#pragma once
// Building, sending and taking in whole programs, and the program's own
// question box.

#include "core/program/MH_Program.h"

#include "platform/WholeFile.h"

#include <QByteArray>
#include <QString>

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
// Shows the modal question box; the pressed button lands in
// Declaration_Module::OKSelect, which reads Cancel when no button was pressed.
void MOKBox(const QString& text);
// The answers of MOKBox in Declaration_Module::OKSelect.
constexpr long long MOK_CANCEL = 0;
constexpr long long MOK_OK = 1;
constexpr long long MOK_NO = 2;

// Whole-file reading and writing (kept with the data files, app/ZZZZZ_Files.cpp).
// The whole content of the file; empty when it is missing, empty or cannot be
// read. status, when given, tells those apart.
QByteArray Open_File(const QString& path, WholeFile::Status* status = nullptr);
// Replaces the file at path with the bytes (never a folder); true when written.
bool Save_Settings(const QString& path, const QByteArray& data);

} // namespace ZZZZZ
