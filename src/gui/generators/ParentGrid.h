#pragma once
// The parent grids of the generator panes: their source buttons ("Bank U1" to
// "Bank U4", "Arps", "By Category", and the genetics pane's "From Kids"), the
// rows each source lists, and the cells they show.

#include "core/generators/ParentSources.h"

#include <QString>
#include <map>

class KelBut;
class KelGridCont;
class QWidget;

namespace ParentGrid {

// The sources by their button index.
enum Source : long long { Bank1 = 0, Bank4 = 3, Arps = 10, ByCategory = 11, FromKids = 12 };

// A button of a source set, at its place, captioned and styled when it opens.
KelBut* SourceButton(QWidget* parent, long long index, int left, int top, int width);
QString SourceCaption(long long index);

// Shows the rows, one per listed program, with no row selected and the first at the top.
void Fill(KelGridCont& grid, const Module_GenSupport::ParentRows& rows);
// Fills the grid from source index: a bank, the arpeggiator programs, a
// category picked from a pop-up (a dismissed menu changes nothing) or the
// last generation copied into kidsBank (nothing before the first). True when
// the grid was refilled.
bool FillFromSource(KelGridCont& grid, long long index, long long kidsBank);
// The cell texts: the place, the untrimmed name, the category name.
QString Caption(const KelGridCont& grid, long long row, long long column);
// The bank and program a grid row stands for; false for a row outside the grid.
bool PlaceAt(const KelGridCont& grid, long long row, long long& bank, long long& program);
// The bank-memory program of a grid row; none for a row outside the grid.
ProgramRef ProgramAt(const KelGridCont& grid, long long row);

} // namespace ParentGrid
