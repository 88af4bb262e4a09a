#pragma once
// A list of the system's MIDI inputs or outputs as numbered rows in the look
// of a small LCD, the selected row in dark red. Its cells hold no text: a row
// shows its number and the port name kept in PortName.

#include "controls/ListBox.h"

#include <QString>
#include <array>

class MidiListClass : public ListBox {
    Q_OBJECT
public:
    explicit MidiListClass(QWidget* parent = nullptr);

    static constexpr int NAMES = 130;
    static constexpr QRgb BELOW_ROWS = 0xFF000000;
    static constexpr QRgb SELECTED = 0xFFAA0000;
    static constexpr QRgb NUMBER = 0xFFECB613;
    static constexpr QRgb NUMBER_SELECTED = 0xFFF0C646;
    static constexpr QRgb NAME = 0xFFF4F4F4;
    static constexpr QRgb NAME_SELECTED = 0xFFFFFFFE;
    static constexpr QRgb SEPARATOR = 0xFF8F8F8F;

    // The port name shown in each row.
    std::array<QString, NAMES> PortName;

    // Empty the list and fill it with the MIDI inputs (outputs) as the port
    // name lists hold them, row r showing port r + 1.
    void Set_Ports_In();
    void Set_Ports_Out();
    // Adds a row showing the name.
    void add_Row(const QString& name);
    // Paints a whole row into a cell.
    void ROW_DRAW(bool selected, long long row, Cell& g);

protected:
    void Event_Open() override;
    bool Event_CellBackgroundPaint(Cell& g, long long row, long long column) override;
    bool Event_CellTextPaint(Cell& g, long long row, long long column, long long x, long long y) override;

private:
    void fill(long long count, const QStringList& names);
};
