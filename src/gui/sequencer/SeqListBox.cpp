/*
 * Paints a list's flat cells and text colours and turns a mouse height into a row, which the
 * derived lists look up in their own press handlers before ListBox handles the press.
 */
#include "sequencer/SeqListBox.h"

SeqListBox::SeqListBox(QWidget* parent, const Colours& colours)
    : ListBox(parent)
    , colours_(colours)
{
}

bool SeqListBox::Event_CellBackgroundPaint(Cell& g, long long, long long)
{
    g.g.fillRect(0, 0, g.Width, g.Height, QColor::fromRgb(colours_.cell));
    g.g.setPen(QPen(QColor::fromRgb(colours_.grid), 1, Qt::DotLine));
    g.g.drawLine(0, g.Height - 1, g.Width, g.Height - 1);
    if (colours_.columnLines)
        g.g.drawLine(g.Width - 1, 0, g.Width - 1, g.Height);
    return false; // the selected row still gets the list's highlight
}

bool SeqListBox::Event_CellTextPaint(Cell& g, long long row, long long, long long, long long)
{
    g.g.setPen(QColor::fromRgb(row == ListIndex() ? 0x000000 : colours_.text));
    return false;
}

long long SeqListBox::RowAt(double y) const
{
    const long long h = DefaultRowHeight();
    if (h <= 0)
        return -1;
    // The scroll position counts rows: scrolled to row 2 with 14-pixel rows, y 30 gives 2 + 2 = 4.
    const long long row = ScrollPosition() + static_cast<long long>(y) / h;
    return row < RowCount() ? row : -1;
}
