#include "core/dialogs/SnapshotRows.h"

#include "core/dialogs/QSnapShots.h"
#include "core/program/MH_Program.h"

long long SnapshotRows::RowCount() const
{
    return QSnapShots::SnapPrgCount;
}

QByteArrayView SnapshotRows::ProgramAt(long long row) const
{
    // The store holds the snapshot as long as the list shows it.
    const ProgramRef snapshot = QSnapShots::At(row);
    return snapshot && snapshot->Data ? QByteArrayView(*snapshot->Data) : QByteArrayView();
}
