#pragma once
// Reading programs out of system-exclusive (.syx) files.

#include <QByteArray>
#include <QList>

namespace New_Fun_Module {

// Splits bytes into their system-exclusive messages, left to right: each runs
// from an F0 to the first F7 after it (a second F0 before that F7 stays inside);
// bytes outside such stretches are dropped, and an F0 with no F7 after it
// yields nothing. The messages also become ZOR_FileL_Module::SysexCol.
QList<QByteArray> Sort_Sysex_File(const QByteArray& data);

// The 256-byte blocks of the selected model's program dumps in the bytes,
// back to back in file order. A message of another model is reported and
// skipped; a message of 256 bytes or fewer is reported as corrupted and gives
// the initial program; one of 257-299 bytes is reported as incomplete and
// gives what it holds, the rest read as zeros; one above 300 bytes is read
// from its first 300.
QByteArray getFromSysexCollection(const QByteArray& data);

} // namespace New_Fun_Module
