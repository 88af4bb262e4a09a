#pragma once
// Each model's parameter table: one row per parameter of the program panel
// (indices 0-110), with the arguments of KelVirCont::InitializeMe that the
// table gives. The Desktop has a table of its own; the Keyboard's serves the
// x4 too, with three narrower ranges. The tables are data: the table builders
// set the descriptors from them, and whoever needs a parameter's range (the
// sequencer panel, the resource generator) reads it here.

#include "core/params/ModuleNew.h"

#include <optional>
#include <span>

namespace New_Fun_Module {

struct ParameterRow {
    long long xIndex;
    const char* Caption;
    long long Left;
    long long Top; // as the table gives it; the control keeps it 16 pixels higher
    long long Width;
    long long Height;
    long long Min;
    long long Max;
    long long CntType;
    long long Param;
    long long Group;
};

// A maximum that replaces the one of a table's row.
struct RangeChange {
    long long xIndex;
    long long Max;
};

// The rows in table order (SetParametersDK.cpp, SetParametersKB.cpp).
std::span<const ParameterRow> RowsDK();
std::span<const ParameterRow> RowsKB();
// The x4's changes to the Keyboard's table.
std::span<const RangeChange> RangesX4();

struct ParameterRange {
    long long Min;
    long long Max;
};

// The range of a parameter on a model: its row's, with the x4's changes on
// the x4. None for an index without a row, or a model not yet chosen.
inline std::optional<ParameterRange> RangeOf(long long model, long long index)
{
    std::span<const ParameterRow> rows;
    if (model == ModuleNew::MODEL_DESKTOP)
        rows = RowsDK();
    else if (model == ModuleNew::MODEL_KEYBOARD || model == ModuleNew::MODEL_X4)
        rows = RowsKB();
    for (const ParameterRow& r : rows) {
        if (r.xIndex != index)
            continue;
        ParameterRange range{r.Min, r.Max};
        if (model == ModuleNew::MODEL_X4)
            for (const RangeChange& c : RangesX4())
                if (c.xIndex == index)
                    range.Max = c.Max;
        return range;
    }
    return std::nullopt;
}

} // namespace New_Fun_Module
