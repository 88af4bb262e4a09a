#pragma once
// The snapshot store as the rows of the snapshot list: row i stands for
// snapshot i of QSnapShots, read as asked. Its rows start no drags.

#include "core/program/ProgramRowSource.h"

class SnapshotRows final : public ProgramRowSource {
public:
    long long RowCount() const override;
    QByteArrayView ProgramAt(long long row) const override;
};
