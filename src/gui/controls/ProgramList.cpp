/*
 * Joins a list box to the drag coordinator and to the row painter, both of which work on the store
 * in rows_. SetRows has to come before TakeDrags, which asks the store for its kind of drag and
 * sets handsDrags_; until then the drag, hover and drop handlers do nothing. Painting gathers each
 * cell's state in cellOf, and the look's kind decides whether the background step draws the whole
 * row.
 */
#include "controls/ProgramList.h"

#include "controls/ProgramDrag.h"
#include "core/app/BundleItems.h"
#include "core/banks/drag_Class_Prg.h"
#include "core/base/SingleInstances.h"
#include "platform/DarkMode.h"

// look_ is a reference, so the look passed in must outlive the list.
ProgramList::ProgramList(const ProgramRows::RowLook& look, QWidget* parent) : ListBox(parent), look_(look)
{
    connect(this, &ListBox::DragRow, this, &ProgramList::startDrag);
    connect(this, &ListBox::DragOverRow, this, [this](const QString&, long long row) { dragOver(row); });
    connect(this, &ListBox::Dropped, this, [this](const QString& tag, long long) { dropped(tag); });
}

ProgramList::~ProgramList() = default;

const ProgramRows::Pictures& ProgramList::Pictures()
{
    static const ProgramRows::Pictures pictures{&ZuLCD_2, &ZuLCD_sm, &SendPh_up};
    return pictures;
}

void ProgramList::SetRows(std::unique_ptr<ProgramRowSource> rows)
{
    // The former store is destroyed here, so pointers got earlier from Rows() end with it. The
    // drag and drop tags stay as TakeDrags last set them.
    rows_ = std::move(rows);
    update();
}

void ProgramList::TakeDrags(bool byPress)
{
    // Without a store, or with one that offers no drag, the list's tags and handsDrags_ stay as
    // they are.
    const std::optional<RowDrag> drag = rows_ ? rows_->Drag() : std::nullopt;
    if (!drag)
        return;
    handsDrags_ = true;
    // With byPress false no drag tag is set here, but the drops are still taken.
    if (byPress)
        SetDragTag(DragText(drag->source));
    QStringList tags;
    const DragSources taken = drag_Class_Prg::DropsTakenBy(drag->source);
    for (DragSource source : ALL_DRAG_SOURCES)
        if (taken.Contains(source))
            tags << DragText(source);
    SetDropTags(tags);
}

// ---------------------------------------------------------------------------
// Drags and drops

void ProgramList::startDrag(long long row)
{
    if (!handsDrags_ || !rows_)
        return;
    // A start the coordinator refuses drags nothing.
    DragTaken();
    drag_Class_Prg* coordinator = Additions_Module::DRAG_P.get();
    DragItem item;
    // drag_rows fills item, and the drag starts only when it returns true.
    if (coordinator && coordinator->drag_rows(*rows_, SelectedRows(), item, row))
        ProgramDrag::Start(this, item);
}

void ProgramList::dragOver(long long row)
{
    if (drag_Class_Prg* coordinator = Additions_Module::DRAG_P.get(); coordinator && handsDrags_ && rows_)
        coordinator->drag_over(*rows_, row);
}

void ProgramList::dropped(const QString& tag)
{
    drag_Class_Prg* coordinator = Additions_Module::DRAG_P.get();
    if (!coordinator || !handsDrags_ || !rows_)
        return;
    const drag_Class_Prg::RowDrop drop = coordinator->drop_rows(*rows_, tag);
    if (!drop.handed)
        return;
    // The selection moves before ProgramsDropped goes out, so directly connected receivers already
    // find the new row.
    if (drop.select)
        SetListIndex(*drop.select);
    emit ProgramsDropped();
}

// ---------------------------------------------------------------------------
// Painting

ProgramRows::Cell ProgramList::cellOf(const Cell& g, long long row, long long column) const
{
    // A cell can lie below the last row; the comparison with RowCount() tells the painter whether
    // the row exists.
    ProgramRows::Cell cell{row, column, g.Width, g.Height, row < RowCount(), Selected(row), row == ListIndex(),
                           false, QBrush()};
    // Only the platform's selection follows the platform's look.
    if (look_.kind == ProgramRows::RowLook::Kind::Columns && look_.columns.mark == ProgramRows::Mark::Platform) {
        cell.dark = Platform::IsDarkMode();
        cell.highlight = palette().highlight();
    }
    return cell;
}

bool ProgramList::Event_CellBackgroundPaint(Cell& g, long long row, long long column)
{
    const ProgramRows::Cell cell = cellOf(g, row, column);
    if (look_.kind == ProgramRows::RowLook::Kind::Strip) {
        // One paint per row, the selected look included: the text step adds nothing.
        ProgramRows::PaintStripCell(g.g, look_, Pictures(), cell, rows_.get(), ArrowShown(), width());
        return true;
    }
    return ProgramRows::PaintColumnBackground(g.g, look_, Pictures(), cell);
}

bool ProgramList::Event_CellTextPaint(Cell& g, long long row, long long column, long long, long long)
{
    // The background step has already drawn a strip row whole. For columns only the colour is set
    // here.
    if (look_.kind == ProgramRows::RowLook::Kind::Strip)
        return true;
    ProgramRows::SetColumnText(g.g, look_, cellOf(g, row, column));
    return false;
}
