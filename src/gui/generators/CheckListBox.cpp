/*
 * Keeps the check marks in a vector beside the list's rows. The vector may be shorter than the
 * list, and a row without an entry counts as clear. A click in the check column that the owner's
 * hook does not claim toggles the box through SetCellCheck, and CellAction follows.
 */
#include "generators/CheckListBox.h"

#include <QStyle>
#include <QStyleOptionButton>

CheckListBox::CheckListBox(QWidget* parent)
    : ListBox(parent)
{
}

void CheckListBox::SetCheckColumn(long long column)
{
    checkColumn_ = column;
    checks_.clear();
    update();
}

bool CheckListBox::CellCheck(long long row) const
{
    return row >= 0 && row < (long long)checks_.size() && checks_[size_t(row)];
}

void CheckListBox::SetCellCheck(long long row, bool on)
{
    if (row < 0 || row >= RowCount() || CellCheck(row) == on)
        return;
    // The first box set past the end makes room for all rows at once: with 40 rows and no entries,
    // setting row 5 gives 40 entries, 39 of them clear.
    if (row >= (long long)checks_.size())
        checks_.resize(size_t(RowCount()), false);
    checks_[size_t(row)] = on;
    update();
}

void CheckListBox::DeleteAllRows()
{
    checks_.clear();
    ListBox::DeleteAllRows();
}

bool CheckListBox::Event_CellBackgroundPaint(Cell& g, long long row, long long column)
{
    return CellBackgroundPaint && CellBackgroundPaint(g, row, column);
}

bool CheckListBox::Event_CellTextPaint(Cell& g, long long row, long long column, long long x, long long y)
{
    const bool handled = CellTextPaint && CellTextPaint(g, row, column, x, y);
    if (column != checkColumn_)
        return handled;
    // The platform's check box, centred in the cell.
    QStyleOptionButton box;
    // A cell of 18 by 18 gets min(13, 16, 16) = 13 and an inset of (18 - 13) / 2 = 2.
    const int side = std::min({13, g.Width - 2, g.Height - 2});
    box.rect = QRect((g.Width - side) / 2, (g.Height - side) / 2, side, side);
    box.state = QStyle::State_Enabled | (CellCheck(row) ? QStyle::State_On : QStyle::State_Off);
    box.palette = palette();
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &g.g, this);
    return true;
}

bool CheckListBox::Event_CellClick(long long row, long long column, long long x, long long y)
{
    if (CellClick && CellClick(row, column, x, y))
        return true;
    if (column == checkColumn_ && row >= 0 && row < RowCount()) {
        // The box changes before the signal, so a slot that reads CellCheck sees the new state.
        SetCellCheck(row, !CellCheck(row));
        emit CellAction(row, column);
    }
    return false;
}
