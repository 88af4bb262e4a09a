#include "controls/List_BoxClass.h"

#include "core/app/BundleItems.h"

namespace {
// The row fill where the LCD picture is missing.
constexpr QRgb LCD_FALLBACK = 0xFF1A2420;
} // namespace

List_BoxClass::List_BoxClass(QWidget* parent)
    : ListBox(parent)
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

bool List_BoxClass::Event_CellBackgroundPaint(Cell& g, long long row, long long)
{
    if (row < RowCount()) {
        List_CellBack(g);
        return false; // the list still lays its selection over the picture
    }
    g.g.fillRect(0, 0, g.Width, g.Height, QColor::fromRgb(BELOW_ROWS));
    return true;
}

bool List_BoxClass::Event_CellTextPaint(Cell& g, long long row, long long column, long long, long long)
{
    List_CellText(g, row, ListIndex(), column);
    return false;
}

void List_BoxClass::List_CellBack(Cell& g)
{
    const QImage lcd = ZuLCD_2();
    if (lcd.isNull())
        g.g.fillRect(0, 0, g.Width, g.Height, QColor::fromRgb(LCD_FALLBACK));
    else
        g.g.drawImage(QRect(0, 0, g.Width, g.Height), lcd, QRect(0, 0, 240, g.Height));
}

void List_BoxClass::List_CellText(Cell& g, long long row, long long selectedRow, long long column)
{
    if (row == selectedRow)
        g.g.setPen(QColor::fromRgb(TEXT_SELECTED));
    else if (column == 0)
        g.g.setPen(QColor::fromRgb(TEXT_COLUMN0));
    else if (column == 1)
        g.g.setPen(QColor::fromRgb(TEXT_COLUMN1));
    else if (column == 2)
        g.g.setPen(QColor::fromRgb(TEXT_COLUMN2));
}
