/*
 * Paints the rows of a bank list straight from bank memory and passes the list's drags and drops
 * to the shared drag coordinator. For a cell background the subclass's SlotOf turns the row into a
 * slot and PaintSlot draws it; the text event paints nothing more. The constructor connects
 * nothing, so a subclass has to call ConnectDrags once for its drags and drops to reach the
 * coordinator.
 */
#include "banks/BankProgramList.h"

#include "banks/ProgramDrag.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/base/Programs.h"
#include "core/base/SingleInstances.h"

#include <QSizeF>

BankProgramList::BankProgramList(QWidget* parent) : ListBox(parent)
{
}

void BankProgramList::PaintSlot(QPainter& g, int width, int height, long long bank, long long program,
                                bool selected)
{
    // The range is checked before ZUV_PROG is indexed, so entry stays null for a slot such as -1;
    // a slot in range that holds no program is the second case, and both give a plain black row.
    const ProgramRef* entry = nullptr;
    if (bank >= 0 && bank < Declaration_Module::BANK_SLOTS && program >= 0
        && program < Declaration_Module::PROGRAMS_PER_BANK)
        entry = &Declaration_Module::ZUV_PROG[size_t(bank)][size_t(program)];
    if (!entry || !*entry) {
        g.fillRect(0, 0, width, height, Qt::black);
        return;
    }
    const QSizeF cell(width, height);
    if (height == 48)
        (*entry)->ROW_DRAW_exp(selected, bank, program, g, cell, 24);
    else if (height == 20)
        (*entry)->ROW_DRAW_nn(selected, bank, program, g, cell);
    else
        (*entry)->ROW_DRAW_ncat(selected, bank, program, g, cell);
}

bool BankProgramList::Event_CellBackgroundPaint(Cell& g, long long row, long long)
{
    long long bank = -1;
    long long program = -1;
    // RowCount() is tested first, so SlotOf is not asked about places below the last row.
    if (row >= RowCount() || !SlotOf(row, bank, program)) {
        g.g.fillRect(0, 0, g.Width, g.Height, Qt::black);
        return true;
    }
    // One paint per row, the selected look included: the text step adds nothing.
    PaintSlot(g.g, g.Width, g.Height, bank, program, Selected(row));
    return true;
}

bool BankProgramList::Event_CellTextPaint(Cell&, long long, long long, long long, long long)
{
    return true;
}

// DragBank() is asked inside the handlers, at the moment of the drag or drop, so the bank may
// change after this call. The handlers copy dragText because they outlive the argument.
void BankProgramList::ConnectDrags(const QString& dragText)
{
    SetDragTag(dragText);
    // Every program drag of ours may end on a bank list.
    SetDropTags({drag_Class_Prg::BankViewText, drag_Class_Prg::BankListText, drag_Class_Prg::LibListText,
                 drag_Class_Prg::TopKidsText, drag_Class_Prg::KidsText, drag_Class_Prg::PhantomText});
    connect(this, &ListBox::DragRow, this, [this, dragText](long long row) {
        drag_Class_Prg* coordinator = Additions_Module::DRAG_P.get();
        DragItem item;
        if (coordinator && coordinator->drag_row_PRG(SelectedRows(), item, dragText, DragBank(), row))
            ProgramDrag::Start(this, item);
    });
    connect(this, &ListBox::DragOverRow, this, [this](const QString&, long long row) {
        if (drag_Class_Prg* coordinator = Additions_Module::DRAG_P.get())
            coordinator->Source_B(DragBank(), row);
    });
    connect(this, &ListBox::Dropped, this, [this, dragText](const QString& tag, long long) {
        drag_Class_Prg* coordinator = Additions_Module::DRAG_P.get();
        if (!coordinator)
            return;
        if (const std::optional<long long> select = coordinator->drop_toBanks(tag, DragBank(), dragText))
            SetListIndex(*select);
    });
}
