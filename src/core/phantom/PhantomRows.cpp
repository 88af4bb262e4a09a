/*
 * Each call looks the collection up afresh, so an absent collection reads as zero rows and a row
 * outside it as an empty view.
 */
#include "core/phantom/PhantomRows.h"

#include "core/base/SingleInstances.h"
#include "core/phantom/PhantomClass.h"

long long PhantomRows::RowCount() const
{
    const PhantomClass* phc = FileH::PhC.get();
    return phc ? (long long)phc->PHAN_P.size() : 0;
}

QByteArrayView PhantomRows::ProgramAt(long long row) const
{
    const PhantomClass* phc = FileH::PhC.get();
    if (!phc || row < 0 || row >= (long long)phc->PHAN_P.size())
        return QByteArrayView();
    const ProgramRef& program = phc->PHAN_P[size_t(row)];
    // The view borrows the bytes, so they must outlive it.
    return program && program->Data ? QByteArrayView(*program->Data) : QByteArrayView();
}
