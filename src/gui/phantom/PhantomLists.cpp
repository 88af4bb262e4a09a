/*
 * Sets up the program and bank lists of the phantom panel and turns clicks and edits in them into
 * calls on the collection, FileH::PhC. The collection is fetched anew for each action and may be
 * null, in which case the action is dropped. Renaming takes two steps in both lists: StartRename()
 * notes the row in Lastrow and opens the name cell, and the CellEdited handler later passes
 * Lastrow on. The bank list also paints its own backgrounds and chooses its text colours.
 */
#include "phantom/PhantomLists.h"

#include "core/app/BundleItems.h"
#include "core/base/SingleInstances.h"
#include "core/midi/ZZZZZ.h"
#include "core/program/ZZZZZ_Programs.h"
#include "core/performance/Key_Piano_Module.h"
#include "core/phantom/PhantomClass.h"
#include "core/phantom/PhantomRows.h"

#include <QImage>

namespace {

PhantomClass* phantom()
{
    return FileH::PhC.get();
}

MH_Program* programAt(long long row)
{
    // One null result covers a missing collection, a row outside 0 to 127 and an empty slot, so
    // callers need a single test.
    PhantomClass* phc = phantom();
    if (!phc || row < 0 || row > 127 || !phc->PHAN_P[size_t(row)])
        return nullptr;
    return phc->PHAN_P[size_t(row)].get();
}

} // namespace

// ---------------------------------------------------------------------------
// Program list

PhantomProgListClass::PhantomProgListClass(QWidget* parent)
    : BoundList<ProgramList>(ProgramRows::PHANTOM_ROWS, parent)
{
    SetRows(std::make_unique<PhantomRows>());
    SetColumnCount(4);
    SetColumnWidths(QStringLiteral("30,180,*,55"));
    SetDefaultRowHeight(22);
    TextFont = QStringLiteral("Helvetica");
    TextSize = 11;
    SetMultipleSelection(true);
    TakeDrags();
    connect(this, &ListBox::DoubleClick, this, [this](long long) { StartRename(); });
    connect(this, &ListBox::CellEdited, this, [this](long long, long long column) {
        // Only the name column counts as a rename, and the row comes from Lastrow, not from the
        // signal.
        if (column == 1 && phantom())
            phantom()->EXE_renamePhantomRow(Lastrow);
    });
    connect(this, &ListBox::ContextClick, this, &PhantomProgListClass::PopUpAt);
}

bool PhantomProgListClass::Event_CellClick(long long row, long long column, long long, long long)
{
    if (row < 0 || row >= RowCount())
        return false;
    // A row without a name ends here with true, whatever the column; the actions below return
    // false.
    if (CellText(row, 1).isEmpty())
        return true;
    PhantomClass* phc = phantom();
    if (!phc)
        return false;
    switch (column) {
    case 1: phc->phan_PROG = row; break;
    case 2:
        // EXE_ChangeCategory() is given no row, so the clicked row has to be made current first.
        if (ListIndex() != row)
            SetListIndex(row);
        phc->EXE_ChangeCategory();
        break;
    case 3: SendRow(row); break;
    default: break;
    }
    return false;
}

void PhantomProgListClass::SendRow(long long row)
{
    MH_Program* program = programAt(row);
    if (!program)
        return;
    // This comes before the completeness test: clicking the arrow of an incomplete program still
    // makes its row current, though nothing is sent.
    if (ListIndex() != row)
        SetListIndex(row);
    // A program that did not come whole is never sent.
    if (!program->OK())
        return;
    ZZZZZ::Send_Edit_Program(*program, true);
    emit updateStatus(QStringLiteral("Sent: ") + QString::fromLatin1(program->Name()));
    Key_Piano_Module::Set_Silence();
}

void PhantomProgListClass::StartRename()
{
    const long long row = ListIndex();
    MH_Program* program = programAt(row);
    if (!program || !program->OK())
        return;
    // Noted before the cell opens, because the CellEdited handler relies on it.
    Lastrow = row;
    EditCell(row, 1);
}

void PhantomProgListClass::PopUpAt(const QPoint& position)
{
    PhantomClass* phc = phantom();
    if (!phc || ListIndex() < 0 || ListIndex() >= RowCount())
        return;
    const QPoint host = parentWidget() ? parentWidget()->mapToGlobal(QPoint(0, 0)) : QPoint();
    // The three offsets add up to a screen position: a host at 500, the list at 6 within it and a
    // click at 40 open the menu at 546.
    const long long left = GetParentleft ? GetParentleft() : host.x();
    const long long top = GetParenttop ? GetParenttop() : host.y();
    phc->construct_PROG_Popmenu(left + x() + position.x(), top + y() + position.y());
}

// ---------------------------------------------------------------------------
// Bank list

PhantomBankListClass::PhantomBankListClass(bool renamesBanks, QWidget* parent)
    : BoundListBox(parent), renamesBanks_(renamesBanks)
{
    SetColumnCount(2);
    SetColumnWidths(QStringLiteral("38"));
    SetDefaultRowHeight(22);
    TextFont = QStringLiteral("System");
    TextSize = 12;
    connect(this, &ListBox::DoubleClick, this, [this](long long) { StartRename(); });
    connect(this, &ListBox::CellEdited, this, [this](long long, long long column) {
        if (column == 1 && renamesBanks_ && phantom())
            phantom()->EXE_renamePhantomBank(Lastrow);
    });
}

void PhantomBankListClass::StartRename()
{
    if (ListIndex() < 0)
        return;
    // Keeps the row for the CellEdited handler, which hands it on only in the list built with
    // renamesBanks.
    Lastrow = ListIndex();
    EditCell(Lastrow, 1);
}

bool PhantomBankListClass::Event_CellBackgroundPaint(Cell& g, long long row, long long)
{
    // The area below the last row is asked for as rows too and is filled with plain black.
    if (row >= RowCount()) {
        g.g.fillRect(0, 0, g.Width, g.Height, Qt::black);
        return true;
    }
    if (row == ListIndex()) {
        g.g.fillRect(0, 0, g.Width, g.Height, QColor::fromRgb(CURRENT));
        return true;
    }
    // The strip's first 240 pixels are stretched or squeezed to the cell's width. Source and
    // target heights are equal, so nothing is scaled vertically.
    if (const QImage strip = ZuLCD_2(); !strip.isNull())
        g.g.drawImage(QRect(0, 0, g.Width, g.Height), strip, QRect(0, 0, 240, g.Height));
    else
        g.g.fillRect(0, 0, g.Width, g.Height, Qt::black);
    return false;
}

bool PhantomBankListClass::Event_CellTextPaint(Cell& g, long long row, long long column, long long, long long)
{
    // Tested first, so number and name share one colour on the current row. Only the pen is set
    // here; no text is drawn.
    if (row == ListIndex())
        g.g.setPen(QColor::fromRgb(0xFFFFEE));
    else if (column == 0)
        g.g.setPen(QColor::fromRgb(0xD3A412));
    else if (column == 1)
        g.g.setPen(QColor::fromRgb(0xFFFFFF));
    return false;
}
