/*
 * Shows MIDI ports as rows that the class paints itself. A fill empties the list and passes the
 * names from MIDI_Module to add_Row, which adds a blank row and stores the name in PortName under
 * the same index. The paint events then have ROW_DRAW read the name back by row number, so rows
 * and PortName must stay in step.
 */
#include "setup/MidiListClass.h"

#include "core/app/BundleItems.h"
#include "core/midi/MIDI_Module.h"

namespace {
// The row ground where the LCD picture is missing.
constexpr QRgb LCD_FALLBACK = 0xFF1A2420;
} // namespace

MidiListClass::MidiListClass(QWidget* parent)
    : ListBox(parent)
{
}

void MidiListClass::Event_Open()
{
    // These replace the host's design: one column across the list.
    SetDefaultRowHeight(22);
    SetColumnCount(1);
    SetColumnWidths(QString());
}

// Port names start at index 1; entry 0 is skipped. With count 3 and four names, rows 0 to 2 show
// names[1] to names[3]; a shorter name list ends the loop early.
void MidiListClass::fill(long long count, const QStringList& names)
{
    DeleteAllRows();
    // The whole list is built before anything else runs.
    for (long long i = 1; i <= count && i < names.size(); ++i)
        add_Row(names[int(i)]);
}

void MidiListClass::Set_Ports_In()
{
    fill(MIDI_Module::MIDIPORT_IN_COUNT, MIDI_Module::MIDIPORT_IN_NAME);
}

void MidiListClass::Set_Ports_Out()
{
    fill(MIDI_Module::MIDIPORT_OUT_COUNT, MIDI_Module::MIDIPORT_OUT_NAME);
}

void MidiListClass::add_Row(const QString& name)
{
    AddRow(QString());
    const long long row = RowCount() - 1;
    // A row from 130 on is still added, but its name is not kept and ROW_DRAW shows its number
    // alone.
    if (row >= 0 && row < NAMES)
        PortName[size_t(row)] = name;
}

void MidiListClass::ROW_DRAW(bool selected, long long row, Cell& g)
{
    const int w = g.Width;
    const int h = g.Height;
    if (selected) {
        g.g.fillRect(0, 0, w, h, QColor::fromRgb(SELECTED));
    } else {
        // A strip 240 pixels wide is stretched to the cell's width, while the height stays one to
        // one.
        const QImage lcd = ZuLCD_sm();
        if (lcd.isNull())
            g.g.fillRect(0, 0, w, h, QColor::fromRgb(LCD_FALLBACK));
        else
            g.g.drawImage(QRect(0, 0, w, h), lcd, QRect(0, 0, 240, h));
    }
    g.g.setFont(ControlSupport::SystemFont(12, selected));
    g.g.setPen(QColor::fromRgb(selected ? NUMBER_SELECTED : NUMBER));
    g.g.drawText(QPointF(4, 15), QString::number(row + 1));
    g.g.setPen(QColor::fromRgb(selected ? NAME_SELECTED : NAME));
    if (row >= 0 && row < NAMES)
        g.g.drawText(QPointF(30, 15), PortName[size_t(row)]);
    // Drawn last, over the ground, on the row's bottom pixel line: y = 21 for a height of 22.
    g.g.setPen(QColor::fromRgb(SEPARATOR));
    g.g.drawLine(0, h - 1, w, h - 1);
}

bool MidiListClass::Event_CellBackgroundPaint(Cell& g, long long row, long long)
{
    if (row >= RowCount()) {
        g.g.fillRect(0, 0, g.Width, g.Height, QColor::fromRgb(BELOW_ROWS));
        return true;
    }
    ROW_DRAW(row == ListIndex(), row, g);
    return true;
}

bool MidiListClass::Event_CellTextPaint(Cell& g, long long row, long long, long long, long long)
{
    // The selected row is painted again in the text pass, covering anything drawn on it since the
    // background pass.
    if (row < RowCount() && row == ListIndex())
        ROW_DRAW(true, row, g);
    return true;
}
