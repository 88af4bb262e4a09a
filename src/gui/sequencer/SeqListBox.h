#pragma once
// The look and click of the lists in the sequencer's windows: flat cells in
// one colour with dotted lines between the rows (and, where asked, between
// the columns), text in one colour and black on the selected row, whose
// highlight the list still lays.

#include "controls/ListBox.h"

class SeqListBox : public ListBox {
    Q_OBJECT
public:
    struct Colours {
        QRgb cell;
        QRgb grid;
        QRgb text;
        bool columnLines;
    };

protected:
    SeqListBox(QWidget* parent, const Colours& colours);

    bool Event_CellBackgroundPaint(Cell& g, long long row, long long column) override;
    bool Event_CellTextPaint(Cell& g, long long row, long long column, long long x, long long y) override;

    // The row under y (from the list's top), -1 below the rows.
    long long RowAt(double y) const;

private:
    Colours colours_;
};
