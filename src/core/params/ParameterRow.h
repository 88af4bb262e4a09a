#pragma once
// One row of a model's parameter table: the arguments of KelVirCont::InitializeMe
// that the tables give (the label width, which nothing reads, is passed as 0).

#include "params/KelVirCont.h"
#include "params/Module_GenSupport.h"
#include "program/Declaration_Module.h"

#include <QString>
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

// First pass: each row, in table order, sets up the descriptor at its index.
inline void applyRows(std::span<const ParameterRow> rows)
{
    for (const ParameterRow& r : rows)
        Module_GenSupport::ParV[r.xIndex]->InitializeMe(
            r.xIndex, QString::fromLatin1(r.Caption), r.Left, r.Top, r.Width, r.Height, r.Min,
            r.Max, r.CntType, r.Param, 0, r.Group);
}

// Second pass: index i, from 0 on, receives nrpn[i].
inline void applyNrpns(std::span<const long long> nrpn)
{
    for (std::size_t i = 0; i < nrpn.size(); ++i)
        Module_GenSupport::ParV[i]->NRPN = nrpn[i];
}

// The maxima of the panel parameters 0-110 become the program's range table.
inline void copyMaxima()
{
    for (int i = 0; i <= 110; ++i)
        Declaration_Module::sp_max[i] = Module_GenSupport::ParV[i]->Max;
}

} // namespace New_Fun_Module
