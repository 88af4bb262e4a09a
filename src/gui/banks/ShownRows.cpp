/*
 * Keeps a byte copy of the rows a list last showed and compares the store against it, stopping at
 * the first difference.
 */
#include "banks/ShownRows.h"

#include "controls/ProgramList.h"

bool ShownRows::Changed(const ProgramList& list)
{
    const ProgramRowSource* rows = list.Rows();
    const long long count = rows ? rows->RowCount() : 0;
    // recorded_ separates a list recorded as empty from one not yet recorded; both have zero rows
    // here.
    bool same = recorded_ && static_cast<long long>(rows_.size()) == count;
    for (long long row = 0; same && row < count; ++row)
        same = rows->ProgramAt(row) == rows_[size_t(row)];
    if (same)
        return false;
    Record(list);
    return true;
}

void ShownRows::Record(const ProgramList& list)
{
    const ProgramRowSource* rows = list.Rows();
    const long long count = rows ? rows->RowCount() : 0;
    recorded_ = true;
    rows_.resize(size_t(count));
    for (long long row = 0; row < count; ++row)
        rows_[size_t(row)] = rows->ProgramAt(row).toByteArray();
}
