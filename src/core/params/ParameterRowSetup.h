#pragma once
// What the table builders do with a model's rows: set up the descriptors,
// hand out the NRPN numbers and copy the maxima into the program's range table.

#include "core/params/KelVirCont.h"
#include "core/params/Module_GenSupport.h"
#include "core/params/ParameterRow.h"
#include "core/program/Declaration_Module.h"
#include "core/program/ProgramLayout.h"

#include <QString>
#include <span>

namespace New_Fun_Module {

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
    for (int i = 0; i <= ProgramLayout::HIGHEST_PANEL_CONTROL; ++i)
        Declaration_Module::sp_max[i] = Module_GenSupport::ParV[i]->Max;
}

} // namespace New_Fun_Module
