#include "controls/List_BoxClass.h"

List_BoxClass::List_BoxClass(QWidget* parent)
    : ProgramList(ProgramRows::LCD_ROWS, parent)
{
}

void List_BoxClass::Event_Open()
{
    emit OpenMe();
    // These override the form design and whatever OpenMe set.
    GridLinesHorizontal = 0;
    GridLinesVertical = 0;
    SetDefaultRowHeight(22);
    TextFont = QStringLiteral("System");
    TextSize = 12;
}

void List_BoxClass::RefreshMe()
{
    SetColumnCount(2);
    SetColumnCount(1);
}

void List_BoxClass::List_CellBack(Cell& g)
{
    // A row of the list: the strip, as the painter lays it.
    const ProgramRows::Cell cell{0, 0, g.Width, g.Height, true, false, false, false, QBrush()};
    ProgramRows::PaintColumnBackground(g.g, Look(), Pictures(), cell);
}

void List_BoxClass::List_CellText(Cell& g, long long row, long long selectedRow, long long column)
{
    const ProgramRows::Cell cell{row, column, g.Width, g.Height, true, false, row == selectedRow, false, QBrush()};
    ProgramRows::SetColumnText(g.g, Look(), cell);
}
