#pragma once
// The genetics pane's offspring as the rows of its lists: The Kids (row i is
// entry i of Module_GenSupport::MW_Kid, the last generation) and Top
// Offspring (row r is entry r of the kept TopKids), read as asked. Their
// drags are the two lists' own; the coordinator records no rows of them.

#include "core/program/ProgramRowSource.h"

class OffspringRows final : public ProgramRowSource {
public:
    enum class Which { Kids, Top };
    explicit OffspringRows(Which which) : which_(which) {}

    long long RowCount() const override;
    QByteArrayView ProgramAt(long long row) const override;
    std::optional<RowDrag> Drag() const override;

private:
    Which which_;
};
