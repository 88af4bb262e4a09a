#pragma once
// What every list of bank programs shares: rows that stand for bank slots and
// hold no text, each painted whole from bank memory in the form its row
// height chooses (48 expanded, 20 name only, any other name and category),
// black below the last row; and the hand-over of its drags and drops to the
// drag coordinator, taking only drops of a drag of ours under way.

#include "controls/ListBox.h"

#include <QString>

class BankProgramList : public ListBox {
    Q_OBJECT
public:
    explicit BankProgramList(QWidget* parent = nullptr);

    // The slot a row stands for; false for none.
    virtual bool SlotOf(long long row, long long& bank, long long& program) const = 0;

    // Paints one row place of the given size as the list does.
    static void PaintSlot(QPainter& g, int width, int height, long long bank, long long program, bool selected);

protected:
    // Hands the drags of this list to the coordinator under `dragText`, and
    // its drops, for the bank DragBank() names.
    void ConnectDrags(const QString& dragText);
    virtual long long DragBank() const = 0;

    bool Event_CellBackgroundPaint(Cell& g, long long row, long long column) override;
    bool Event_CellTextPaint(Cell& g, long long row, long long column, long long x, long long y) override;
};
