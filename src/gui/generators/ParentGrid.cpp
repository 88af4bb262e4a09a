/*
 * Fills program grids from a chosen source and turns a grid's row back into its program. A grid
 * holds two parallel lists, the bank and the number of each row; Fill writes them and PlaceAt
 * reads them back with a range check. ProgramAt looks that place up in the program banks at each
 * call, so captions show what a slot holds now, not what it held when the grid was filled.
 */
#include "generators/ParentGrid.h"

#include "controls/KelBut.h"
#include "controls/KelGridCont.h"
#include "core/base/Formats.h"
#include "core/editor/ModPop.h"
#include "core/program/MH_Program.h"

#include <algorithm>

namespace ParentGrid {

QString SourceCaption(long long index)
{
    switch (index) {
    case 0: return QStringLiteral("Bank U1");
    case 1: return QStringLiteral("Bank U2");
    case 2: return QStringLiteral("Bank U3");
    case 3: return QStringLiteral("Bank U4");
    case Arps: return QStringLiteral("Arps");
    case ByCategory: return QStringLiteral("By Category");
    case FromKids: return QStringLiteral("From Kids");
    default: return QString();
    }
}

KelBut* SourceButton(QWidget* parent, long long index, int left, int top, int width)
{
    auto* button = new KelBut(parent);
    button->Index = index;
    button->setGeometry(left, top, width, 18);
    QObject::connect(button, &KelBut::OpenMe, button, [button] {
        // SetNewGen is given an empty caption, so the real one is set after it, from the Index the
        // button has at that moment.
        button->SetNewGen(QString(), -1, 0);
        button->Caption = SourceCaption(button->Index);
        button->Style = KelBut::SILVER_18;
    });
    return button;
}

void Fill(KelGridCont& grid, const Module_GenSupport::ParentRows& rows)
{
    // Lists of unequal length are cut to the shorter: 5 banks and 4 numbers give 4 rows, each with
    // both halves of its place.
    const size_t n = std::min(rows.BN.size(), rows.PR.size());
    grid.BN.assign(rows.BN.begin(), rows.BN.begin() + std::ptrdiff_t(n));
    grid.PR.assign(rows.PR.begin(), rows.PR.begin() + std::ptrdiff_t(n));
    grid.Rows = (long long)n;
    grid.ResetTopIndex();
    grid.update();
}

// Returns false with the grid untouched when no category is picked, when there are no kid rows or
// when the index is unknown. Only FromKids reads kidsBank, so other callers may pass -1.
bool FillFromSource(KelGridCont& grid, long long index, long long kidsBank)
{
    if (index >= 0 && index <= 9) {
        Fill(grid, Module_GenSupport::BankRows(index));
    } else if (index == Arps) {
        Fill(grid, Module_GenSupport::ArpRows());
    } else if (index == ByCategory) {
        const long long category = ModPop::SetCategory();
        if (category < 0)
            return false;
        Fill(grid, Module_GenSupport::CategoryRows(category));
    } else if (index == FromKids) {
        const auto rows = Module_GenSupport::KidRows(kidsBank);
        if (!rows)
            return false;
        Fill(grid, *rows);
    } else {
        return false;
    }
    return true;
}

bool PlaceAt(const KelGridCont& grid, long long row, long long& bank, long long& program)
{
    // Rows and the two lists are separate members, so the row is checked against all three. On
    // false, bank and program are not written.
    if (row < 0 || row >= grid.Rows || row >= (long long)std::min(grid.BN.size(), grid.PR.size()))
        return false;
    bank = grid.BN[size_t(row)];
    program = grid.PR[size_t(row)];
    return true;
}

ProgramRef ProgramAt(const KelGridCont& grid, long long row)
{
    long long bank = 0;
    long long program = 0;
    if (!PlaceAt(grid, row, bank, program))
        return ProgramRef();
    // The numbers come from the grid, so they are checked before they index the banks; a place out
    // of range gives an empty reference, which callers test for.
    if (bank < 0 || bank >= Declaration_Module::BANK_SLOTS || program < 0
        || program >= Declaration_Module::PROGRAMS_PER_BANK)
        return ProgramRef();
    return Declaration_Module::ZUV_PROG[size_t(bank)][size_t(program)];
}

QString Caption(const KelGridCont& grid, long long row, long long column)
{
    long long bank = 0;
    long long program = 0;
    if (!PlaceAt(grid, row, bank, program))
        return QString();
    // Answered before the program is looked up, so an empty slot still shows its place while the
    // name and category stay blank.
    if (column == 0)
        return Module_GenSupport::FormatPrg(bank, program);
    const ProgramRef shown = ProgramAt(grid, row);
    if (!shown)
        return QString();
    if (column == 1)
        return QString::fromLatin1(shown->Name());
    if (column == 2)
        return shown->Category();
    return QString();
}

} // namespace ParentGrid
