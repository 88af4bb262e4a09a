#pragma once
// The data files whose content a later subsystem holds: the sequence template
// file and the snapshot file. The dispatcher reaches them through the reader
// and the writer that the composition root installs for their kinds.

#include <QByteArray>

namespace ZOR_FileL_Module {

// Sequence template file.
QByteArray Save_Sequence_Templates();

// Snapshot file.
QByteArray Save_SnapPrg();
// Adds every snapshot of a snapshot file after those held; a file without a
// snapshot section (an empty file too), or whose section is not whole
// programs, is reported and adds nothing (Load_Snap_File then answers false).
// An empty section adds nothing and is no fault.
void Load_ProgramSnaps(const QByteArray& data);
bool Load_Snap_File(const QByteArray& data);

} // namespace ZOR_FileL_Module
