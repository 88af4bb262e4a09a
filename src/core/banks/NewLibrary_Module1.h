#pragma once
// The bank writers: a change of bank programs that the user asked for becomes
// program writes to the instrument, after the user has confirmed it.
//
// Only the copy-buffer paste is here so far, in its least form: the question
// is a plain OK/Cancel box with the caller's two lines, and the programs are
// written one after the other at once; the program write spooler window,
// which paces the writes, comes with the bank manager's transfers.

#include <QString>

namespace NewLibrary_Module1 {

// Writes copy buffer entries 0, 1, ... into slots first to last of the bank
// once the user confirms the question made of the two lines; Cancel writes
// nothing. A bank outside bank memory, slots outside 0-127 and entries the
// buffer does not hold are not written.
void EXE_PasteToProgramBank(long long bank, long long first, long long last, const QString& upper,
                            const QString& lower);

} // namespace NewLibrary_Module1
