#pragma once
// The phantom collection's working copies as the rows of the phantom program
// list: row r stands for program r of the bank on show (PHAN_P of FileH::PhC),
// read as asked. Its drags are the phantom list's.

#include "core/program/ProgramRowSource.h"

class PhantomRows final : public ProgramRowSource {
public:
    // The 128 working copies while there is a collection; none without one.
    long long RowCount() const override;
    QByteArrayView ProgramAt(long long row) const override;
    std::optional<RowDrag> Drag() const override { return RowDrag{DragSource::Phantom, 0}; }
};
