#pragma once
// The program lists in the look of the instrument's display: every row lies
// on a strip of the LCD picture, the text of each column has its own colour
// and the selected row's text is nearly white (ProgramRows::LCD_ROWS). The
// genetics pane's lists go by the name oList_BoxClass, the program-write
// dialog's by List_BoxClass; they are one class. The texts are the owners':
// the genetics pane gives its lists the offspring as their rows' source for
// their drags.

#include "controls/ProgramList.h"

class List_BoxClass : public ProgramList {
    Q_OBJECT
public:
    explicit List_BoxClass(QWidget* parent = nullptr);

    static constexpr QRgb BELOW_ROWS = 0xFF000000;
    static constexpr QRgb TEXT_SELECTED = 0xFF000000 | ProgramRows::LCD_ROWS.columns.currentText;
    static constexpr QRgb TEXT_COLUMN0 = 0xFF000000 | ProgramRows::LCD_ROWS.columns.text[0];
    static constexpr QRgb TEXT_COLUMN1 = 0xFF000000 | ProgramRows::LCD_ROWS.columns.text[1];
    static constexpr QRgb TEXT_COLUMN2 = 0xFF000000 | ProgramRows::LCD_ROWS.columns.text[2];

    // Sets the column count to 2 and then to 1: the list keeps one column.
    void RefreshMe();
    // Draws the row picture over a cell.
    void List_CellBack(Cell& g);
    // Sets the text colour of one cell.
    void List_CellText(Cell& g, long long row, long long selectedRow, long long column);

signals:
    // Raised when the list opens, before it applies its own settings.
    void OpenMe();

protected:
    void Event_Open() override;
};

using oList_BoxClass = List_BoxClass;
