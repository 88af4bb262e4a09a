#pragma once
// The bank writers: a change of bank programs that the user asked for becomes
// program writes to the instrument, after the user has confirmed it.
//
// Only the copy-buffer paste is here so far, in its least form: the question
// is a plain OK/Cancel box with the caller's two lines, and the programs are
// written one after the other at once; the program write spooler window,
// which paces the writes, comes with the bank manager's transfers.

#include "core/base/Programs.h"

#include <QList>
#include <QString>

namespace NewLibrary_Module1 {

// Writes programs 0, 1, ... into slots first to last of the bank once the user
// confirms the question made of the two lines; Cancel writes nothing. A bank
// outside bank memory, slots outside 0-127 and programs the list does not hold
// are not written.
void WritePrograms(long long bank, long long first, long long last, const QList<ProgramRef>& programs,
                   const QString& upper, const QString& lower);

// WritePrograms with the copy buffer's entries; without a library nothing is
// asked.
void EXE_PasteToProgramBank(long long bank, long long first, long long last, const QString& upper,
                            const QString& lower);

} // namespace NewLibrary_Module1
