#pragma once
// The operating-system update: what kind of update the source dialog chose,
// whether a file is one, and how long the instrument takes to digest it.

#include <QByteArray>
#include <QString>

namespace OS_Update_Module {

// The update type the transmit window works with: 0 a file just read (the
// only kind the source dialog offers), 1 the loaded bytes sent twice, 2 the
// loaded bytes sent once.
extern long long OSUPDATETYPE;

// Why the bytes are not an update file, or an empty text when they are one:
// one or more complete system-exclusive messages one after the other, each
// from F0 to F7 with only data bytes (below 80 hex) between, each of ZOR's
// (maker id 01) and none a program, edit-buffer or global dump of one of its
// instruments, which would overwrite what the instrument keeps.
QString CheckUpdateFile(const QByteArray& bytes);

// The whole seconds the instrument needs for n bytes: n times 0.000352 in
// single precision, truncated (2840 bytes or fewer: 0; 100000 bytes: 35).
long long TargetSeconds(long long n);

// "Loaded <n> bytes."
QString LoadedText(long long n);

} // namespace OS_Update_Module
