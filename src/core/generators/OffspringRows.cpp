/*
 * Serves the latest offspring or the top offspring as list rows, as which_ selects. RowCount gives
 * the length, and ProgramAt looks a row up through entry and hands out its bytes. A row that is
 * out of range or holds no program gives an empty view.
 */
#include "core/generators/OffspringRows.h"

#include "core/generators/GeneratParClass.h"
#include "core/generators/ParentSources.h"
#include "core/program/MH_Program.h"

namespace {

const MH_Program* entry(OffspringRows::Which which, long long row)
{
    if (row < 0)
        return nullptr;
    if (which == OffspringRows::Which::Kids)
        return row < (long long)Module_GenSupport::MW_Kid.size() ? Module_GenSupport::MW_Kid[size_t(row)].get()
                                                                 : nullptr;
    return row < Module_GenSupport::TopKidsCount && row < Module_GenSupport::TopKids.size()
               ? Module_GenSupport::TopKids[row].get()
               : nullptr;
}

} // namespace

long long OffspringRows::RowCount() const
{
    // The offspring count as 128 rows even before the first generation.
    return which_ == Which::Kids ? (long long)Module_GenSupport::MW_Kid.size() : Module_GenSupport::TopKidsCount;
}

QByteArrayView OffspringRows::ProgramAt(long long row) const
{
    const MH_Program* program = entry(which_, row);
    // The view owns no bytes, so it must not outlive the program it points into.
    return program && program->Data ? QByteArrayView(*program->Data) : QByteArrayView();
}

std::optional<RowDrag> OffspringRows::Drag() const
{
    return RowDrag{which_ == Which::Kids ? DragSource::Offspring : DragSource::TopOffspring, -1};
}
